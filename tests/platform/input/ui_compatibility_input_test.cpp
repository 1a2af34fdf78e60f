// The input layer's UI compatibility switch: with it on, a touch that begins
// over a widget stays the widget's and the game's touch queries skip it.
#include <string>

#include "platform/input/input.h"
#include "platform/ui/ui_fixture.h"

namespace ng::test {
namespace {

class UICompatibilityInputTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    MakeButton(MakeCanvas(), "Button", {0, 0}, {200, 100}, &clicks);
  }
  // The fingers the game's touch queries report, in order.
  static std::string Reported() {
    std::string out;
    for (int i = 0; i < Input::touchCount(); ++i) out += std::to_string(Input::GetTouch(i).fingerId);
    return out;
  }
  const Vector2 overButton = ScreenOf({0, 0});
  const Vector2 empty = ScreenOf({0, 600});
  int clicks = 0;
};

TEST_F(UICompatibilityInputTest, OffEveryTouchIsReported) {
  EXPECT_FALSE(Input::uiCompatibility()) << "off by default";
  InputInjector::PressFinger(1, overButton);
  InputInjector::PressFinger(2, empty);
  Frames(1);
  EXPECT_EQ(Reported(), "12");
}

TEST_F(UICompatibilityInputTest, OnATouchBegunOverAWidgetIsLeftOutUntilItEnds) {
  Input::SetUICompatibility(true);
  InputInjector::PressFinger(1, overButton);
  InputInjector::PressFinger(2, empty);
  Frames(1);
  EXPECT_EQ(Reported(), "2");
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);

  // Dragged off the widget it is still the widget's; one dragged onto it still steers.
  InputInjector::MoveFinger(1, empty);
  InputInjector::MoveFinger(2, overButton);
  Frames(1);
  EXPECT_EQ(Reported(), "2");
  InputInjector::ReleaseFinger(1);
  InputInjector::ReleaseFinger(2);
  Frames(1);
  EXPECT_EQ(Reported(), "2") << "the widget's finger ends unseen";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);

  // The same finger pressed again over empty space is the game's.
  InputInjector::PressFinger(1, empty);
  Frames(1);
  EXPECT_EQ(Reported(), "1");
}

TEST_F(UICompatibilityInputTest, SwitchingOffReportsTheWidgetsTouchesAgain) {
  Input::SetUICompatibility(true);
  InputInjector::PressFinger(1, overButton);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
  Input::SetUICompatibility(false);
  EXPECT_EQ(Reported(), "1");
  Input::SetUICompatibility(true);
  Frames(1);
  EXPECT_EQ(Reported(), "") << "the press still decides while the finger is down";
}

TEST_F(UICompatibilityInputTest, WithoutAnEventSystemNothingIsAWidgetsTouch) {
  EventSystem::current()->gameObject()->SetActive(false);
  Input::SetUICompatibility(true);
  InputInjector::PressFinger(1, overButton);
  Frames(1);
  EXPECT_EQ(Reported(), "1");
}

}  // namespace
}  // namespace ng::test
