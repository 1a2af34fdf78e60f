// The UI-compatibility component holds the input layer's switch while its object is active.
#include "flow/ui_compatibility.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

using UICompatibilityTest = EngineTest;

TEST_F(UICompatibilityTest, AppliesItsFlagWhileActiveAndSwitchesOffWhenItGoes) {
  SceneObject* hangar = Make("UICanvas");
  UICompatibility* switcher = hangar->AddComponent<UICompatibility>();
  EXPECT_TRUE(Input::uiCompatibility());

  switcher->SetCompatibility(false);
  EXPECT_FALSE(Input::uiCompatibility());
  switcher->SetCompatibility(true);

  hangar->SetActive(false);  // the battle begins
  EXPECT_FALSE(Input::uiCompatibility());

  switcher->compatibility = false;
  hangar->SetActive(true);
  EXPECT_FALSE(Input::uiCompatibility()) << "its own flag, not always on";
  switcher->compatibility = true;
  hangar->SetActive(false);
  hangar->SetActive(true);
  EXPECT_TRUE(Input::uiCompatibility());
}

}  // namespace
}  // namespace ng::test
