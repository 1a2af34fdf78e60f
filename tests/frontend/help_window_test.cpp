// The first-run help of the battle scene: its buttons bring the craft and the
// HUD back, and closing page 2 runs the battle-start sequence.
#include "frontend/help_window.h"

#include <gtest/gtest.h>

#include "flow/battle_flow_fixture.h"

namespace ng::test {
namespace {

class HelpWindowTest : public BattleFlowTest {
 protected:
  Ref<SceneObject> window;

  // A first run: "Once" is 1, so the hangar opens on help page 1.
  void OpenFirstRun() {
    StoredSettings::SetInt(StoredKeys::kOnce, 1);
    SceneManager::Register(1, "battle", [this](Scene& s) {
      Build(s);
      SceneObject* help = Child(canvas->gameObject(), "HelpWindow");
      for (const char* name : {"Help1", "Help2", "Cancel"}) AddButton(help, name);
      help->AddComponent<HelpWindow>();
      help->SetActive(false);
      window = help;
    });
    SceneManager::LoadScene(1);
    for (int i = 0; i < 100000 && !canvas->hasStarted; ++i) Frames(1);
    Frames(1);
  }
  void Press(const char* name) { window->Find(name)->GetComponent<Button>()->onClick.Invoke(); }
  bool CraftAndHudShown() const { return craft->gameObject()->activeSelf() && hud->activeSelf(); }
  bool Page(const char* name) const { return window->Find(name)->activeInHierarchy(); }
};

// Page 2 is closed by its own page button or by "Cancel".
class HelpWindowPageTwoTest : public HelpWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HelpWindowPageTwoTest, PageOneClosesOnlyThenPlayShowsPageTwoWhoseButtonsStartTheBattle) {
  const char* closer = GetParam();
  OpenFirstRun();
  EXPECT_TRUE(Page("Help1"));
  EXPECT_FALSE(CraftAndHudShown());

  Press("Help1");
  EXPECT_FALSE(window->activeSelf());
  EXPECT_TRUE(CraftAndHudShown());
  Seconds(3);
  EXPECT_TRUE(canvas->IsActive) << "closing page 1 starts nothing";

  canvas->BattleStart();  // play
  EXPECT_TRUE(Page("Help2"));
  EXPECT_FALSE(Page("Help1"));
  EXPECT_FALSE(CraftAndHudShown());
  Seconds(3);
  EXPECT_TRUE(canvas->gameObject()->activeSelf()) << "page 2 instead of the battle";

  Press(closer);
  EXPECT_FALSE(window->activeSelf());
  EXPECT_TRUE(CraftAndHudShown());
  Seconds(2.3f);
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  EXPECT_TRUE(gc->gameIsActive);
  EXPECT_FALSE(canvas->ShowHelp(2)) << "later plays start at once";
}

INSTANTIATE_TEST_SUITE_P(Closers, HelpWindowPageTwoTest, ::testing::Values("Help2", "Cancel"));

TEST_F(HelpWindowTest, CancelOnPageOneStartsNothing) {
  OpenFirstRun();
  Press("Cancel");
  EXPECT_FALSE(window->activeSelf());
  EXPECT_TRUE(CraftAndHudShown());
  Seconds(3);
  EXPECT_TRUE(canvas->IsActive);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kOnce), 1) << "page 2 still to come";
}

}  // namespace
}  // namespace ng::test
