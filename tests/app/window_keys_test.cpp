// The desktop window's own keys and events, on the real scenes: Escape goes
// back from each screen, losing focus pauses only a gate being fought, and
// the remembered window size comes back unless it is unusable or --window
// names another.
#include <gtest/gtest.h>

#include "app/window_keys.h"
#include "data/stored_keys.h"
#include "e2e/start_scene_fixture.h"
#include "flow/game_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "platform/io/game_settings.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

constexpr const char* kPlay = "UICanvas/Weapons/BottomImage/PlayButton";

// An active game alone is not enough: an enemy must be listed too, so a test that waits for this
// pauses a gate with opponents in it. Without a GameController the answer is false.
bool Fighting() {
  GameController* gc = GameController::instance.get();
  return gc && gc->gameIsActive && !EnemyWeaveCtrl::_enemyList.empty();
}

class WindowKeysTest : public StartSceneTest {};

TEST_F(WindowKeysTest, EscapeGoesBackFromEveryScreenAndFocusLossPausesOnlyAGate) {
  StoredSettings::SetInt(StoredKeys::kOnce, -1);  // no first-run help over the hangar
  Frames(1);
  app::GoBack();
  EXPECT_TRUE(Showing("QuitConfirm")) << "Escape on the start screen asks before quitting";
  app::GoBack();
  EXPECT_FALSE(Showing("QuitConfirm")) << "a second Escape closes the question";

  ChooseMode("GameModes_Common");
  ASSERT_TRUE(WaitForTheHangar());
  // Taken before the call rather than assumed to be 1, so the check says only that losing focus
  // left it alone.
  const float hangarTimeScale = Time::timeScale();
  app::PauseOnFocusLost();
  EXPECT_EQ(Time::timeScale(), hangarTimeScale) << "focus lost in the hangar changes nothing";
  app::GoBack();
  ASSERT_TRUE(RunUntil([] { return StartScreen::instance != nullptr; }, 10)) << "Escape in the hangar: back to the start";
  // Still -1 after the trip back, so the second visit to the hangar is free of the help window
  // too.
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kOnce), -1);

  ChooseMode("GameModes_Common");
  ASSERT_TRUE(WaitForTheHangar());
  ASSERT_TRUE(PressWidget(kPlay));
  ASSERT_TRUE(RunUntil(Fighting, 10));
  app::PauseOnFocusLost();
  EXPECT_EQ(Time::timeScale(), 0) << "focus lost mid-gate pauses it";
  // Paused is not ended: time stands still while the game stays active.
  EXPECT_TRUE(GameController::instance->gameIsActive);
}

// The first-run help lies over the hangar's back button: Escape closes the
// help first and leaves the hangar only at the second press.
TEST_F(WindowKeysTest, EscapeClosesTheFirstRunHelpBeforeLeavingTheHangar) {
  // kOnce is not set to -1 here, unlike in the other two tests of this fixture, because the help
  // has to appear.
  ChooseMode("GameModes_Common");
  ASSERT_TRUE(WaitForTheHangar());
  SceneObject* help = UICanvas::Instance()->gameObject()->Find("HelpWindow");
  ASSERT_TRUE(help && help->activeInHierarchy()) << "a first start shows the help over the hangar";
  app::GoBack();
  // Gives the help time to close; a change of screen set off by the first press would also have
  // time to show in the StartScreen check.
  Frames(30);
  EXPECT_FALSE(help->activeInHierarchy());
  EXPECT_EQ(StartScreen::instance, nullptr) << "the first Escape only closes the help";
  app::GoBack();
  EXPECT_TRUE(RunUntil([] { return StartScreen::instance != nullptr; }, 10)) << "the second goes back to the start";
}

TEST_F(WindowKeysTest, EscapeInABattlePausesIt) {
  StoredSettings::SetInt(StoredKeys::kOnce, -1);
  ChooseMode("GameModes_Common");
  ASSERT_TRUE(WaitForTheHangar());
  ASSERT_TRUE(PressWidget(kPlay));
  ASSERT_TRUE(RunUntil(Fighting, 10));
  // Asserted first, so that the 0 afterwards is the work of GoBack.
  ASSERT_EQ(Time::timeScale(), 1);
  app::GoBack();
  EXPECT_EQ(Time::timeScale(), 0);
}

// One row of the table: what is stored, what the flag says, and the size the settings should hold
// afterwards.
struct SizeCase {
  const char* what;
  int storedWidth, storedHeight;  // 0: nothing stored
  int flagWidth;                  // --window's width, 0 when not given
  int expectWidth, expectHeight;
};

// Gives a case its own settings store, so stored sizes do not carry over to the next. GoogleTest
// calls TearDown before it destroys the fixture, so the store is closed while dir still exists.
class RestoreWindowSizeTest : public ::testing::TestWithParam<SizeCase> {
 protected:
  TempFolder dir;
  void SetUp() override { ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite")); }
  void TearDown() override { StoredSettings::Close(); }
};

TEST_P(RestoreWindowSizeTest, UsesTheStoredSizeOnlyWhenItIsUsableAndNotOverridden) {
  const SizeCase& c = GetParam();
  // The current settings are shared between cases, so the starting size is set anew. It differs
  // from the stored 720 by 1280, which lets the result tell which of the two was kept.
  GameSettings::Current().windowWidth = 540;
  GameSettings::Current().windowHeight = 960;
  // For "nothing stored" neither key is written, which is not the same as storing a 0.
  if (c.storedWidth > 0) {
    StoredSettings::SetInt(StoredKeys::kWindowWidth, c.storedWidth);
    StoredSettings::SetInt(StoredKeys::kWindowHeight, c.storedHeight);
  }
  app::CommandLine cl;
  cl.windowWidth = c.flagWidth;
  app::RestoreWindowSize(cl);
  EXPECT_EQ(GameSettings::Current().windowWidth, c.expectWidth) << c.what;
  EXPECT_EQ(GameSettings::Current().windowHeight, c.expectHeight) << c.what;
}

// The flag row expects 540 by 960, not 600: RestoreWindowSize leaves the settings alone and does
// not apply the flag itself. In the last two rows one bad side, 40 wide or 900000 high, discards
// the good side with it.
INSTANTIATE_TEST_SUITE_P(Cases, RestoreWindowSizeTest,
                         ::testing::Values(SizeCase{"nothing stored", 0, 0, 0, 540, 960},
                                           SizeCase{"stored size", 720, 1280, 0, 720, 1280},
                                           SizeCase{"--window wins", 720, 1280, 600, 540, 960},
                                           SizeCase{"too small", 40, 1280, 0, 540, 960},
                                           SizeCase{"absurd", 720, 900000, 0, 540, 960}));

}  // namespace
}  // namespace ng::test
