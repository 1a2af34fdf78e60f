// Every way out of a battle, as the player takes it in the battle scene:
// the next battle starts clean, and pause, the HUD layout and the craft's
// health show only where they belong.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "e2e/battle_scene_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_test_helper.h"

namespace ng::test {
namespace {

// Plays a battle from the hangar, leaves it through the pause window or the result panel, and
// checks that the next battle carries nothing over. PlayFromTheHangar and KillThree make a used
// battle whose enemies are remembered in oldEnemies, a row of kExits leads out of it, and
// ExpectACleanBattle compares the new state with that memory. KillThree has to run before the
// exit, or there is nothing old to look for. Single tests below cover coins, pause and continue,
// the HUD layout and the store button.
constexpr const char* kPlay = "UICanvas/Weapons/BottomImage/PlayButton";
constexpr const char* kPause = "MainCanvas/PauseButton";

GameController* Gc() { return GameController::instance.get(); }

// A missing button counts as not showing.
bool PauseShows() {
  SceneObject* pause = Gc()->pauseButton.get();
  return pause && pause->activeInHierarchy();
}

// For buttons held as references, not by path. The active check stands first so that a button the
// player could not see fails the test instead of serving as a way out.
void Click(const Ref<Button>& button) {
  ASSERT_TRUE(button && button->gameObject()->activeInHierarchy());
  button->onClick.Invoke();
}

// The position belongs to the block around the label, not to the label itself.
Vector2 CoinsAt() {
  auto* rect = static_cast<RectTransform*>(Gc()->coinsText->gameObject()->parent()->transform());
  return rect->anchoredPosition();
}

// Asks about the label's parent, so a label counts as hidden when the block around it is.
bool Showing(const Ref<Text>& text) { return text->gameObject()->parent()->activeInHierarchy(); }

class BattleExitTest : public BattleSceneTest {
 public:
  // From the hangar, by its play button, until the waves run.
  void PlayFromTheHangar() {
    ASSERT_TRUE(RunUntil(HangarOpen, 10));
    ASSERT_TRUE(PressWidget(kPlay));
    // The game can be active before the first enemy is out, and KillThree needs targets, so wait
    // for both.
    ASSERT_TRUE(RunUntil([] { return Gc() && Gc()->gameIsActive && !EnemyWeaveCtrl::_enemyList.empty(); }, 10));
  }

  // Three kills, then the field as it stands is remembered.
  void KillThree() {
    // The condition also steers: RunUntil asks it before each frame, so the craft is put under the
    // lowest enemy up to 1800 times in 30 seconds.
    ASSERT_TRUE(RunUntil(
        [] {
          FollowTheLowestEnemy();
          return EnemyWeaveCtrl::PlayerKillCount >= 3;
        },
        30));
    ASSERT_GT(Gc()->scorePer, 0);
    // A copy, so that it outlasts whatever the way out does to the live list.
    oldEnemies = EnemyWeaveCtrl::_enemyList;
  }

  void Pause() {
    ASSERT_TRUE(PauseShows());
    ASSERT_TRUE(PressWidget(kPause));
  }

  // The result panel after the gate is won (the kill slack lets three kills win it) or lost.
  void ToResult(bool won) {
    // Both outcomes open the same gameWinPanel, so one wait serves them.
    if (won)
      GameController::spNum = 1000;
    else
      Player::instance->Destruction();
    ASSERT_TRUE(RunUntil([] { return Gc()->winPanel.gameWinPanel->activeInHierarchy(); }, 6));
    EXPECT_FALSE(PauseShows()) << "pause on the result panel";
  }

  // The next battle has begun with nothing of the last one.
  void ExpectACleanBattle() {
    // The replay and next paths add at most one frame of their own before this, so the restart has
    // to have reset everything by then.
    GameController* gc = Gc();
    ASSERT_TRUE(gc->gameIsActive);
    EXPECT_EQ(EnemyWeaveCtrl::PlayerKillCount, 0);
    EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 0);
    EXPECT_EQ(EnemyWeaveCtrl::killInEndless, 0);
    EXPECT_EQ(EnemyWeaveCtrl::DestroyCountEndless, 0);
    EXPECT_EQ(gc->scorePer, 0);
    EXPECT_EQ(gc->coinsPer, 0);
    EXPECT_EQ(gc->killCountText->text, GameController::Kill + ":0");
    // Pausing sets the time scale to 0, so a way out through the pause window has to bring it back
    // to 1.
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(PauseShows());
    // An old reference may be empty by now, which counts as gone. The name is read only when the
    // check fails, and then the reference is not empty.
    for (const Ref<SceneObject>& old : oldEnemies) EXPECT_FALSE(old && old->activeInHierarchy()) << old->name();
    // Catches what the loop above lets through: an old enemy that is switched off but still
    // listed.
    for (const Ref<SceneObject>& e : EnemyWeaveCtrl::_enemyList)
      for (const Ref<SceneObject>& old : oldEnemies) EXPECT_NE(e, old);
  }

  void BackInTheHangarPlay() {
    // PlayFromTheHangar waits for the same thing; waiting here first lets the pause button be
    // checked before play is pressed.
    ASSERT_TRUE(RunUntil(HangarOpen, 10));
    EXPECT_FALSE(PauseShows()) << "pause in the hangar";
    PlayFromTheHangar();
  }

  // The button comes as a pointer to a GameWinPanel member, so it is looked up after ToResult has
  // seen the panel open.
  void ResultButton(bool won, Ref<Button> GameWinPanel::*button) {
    ToResult(won);
    Click(Gc()->winPanel.*button);
    // The upgrade button leads to the hangar, where a battle still has to be started; the others
    // start one themselves and get one frame.
    if (button == &GameWinPanel::upGrade)
      BackInTheHangarPlay();
    else
      Frames(1);
  }

  std::vector<Ref<SceneObject>> oldEnemies;
};

struct Exit {
  // Also the test's suffix, so it must be unique and made of letters, digits or underscores.
  const char* name;
  std::function<void(BattleExitTest&)> leave;  // ends with the next battle under way
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
void PrintTo(const Exit& exit, std::ostream* os) { *os << exit.name; }

class BattleExitPathTest : public BattleExitTest, public ::testing::WithParamInterface<Exit> {};

TEST_P(BattleExitPathTest, TheNextBattleStartsWithNothingOfTheLast) {
  PlayFromTheHangar();
  KillThree();
  GetParam().leave(*this);
  ExpectACleanBattle();
}

const Exit kExits[] = {
    {"PauseQuit",
     [](BattleExitTest& t) {
       t.Pause();
       ASSERT_TRUE(PressWidget("MainCanvas/Quit/QuitWindow/Buttons/Quit"));
       t.BackInTheHangarPlay();
     }},
    {"PauseReplay",
     [](BattleExitTest& t) {
       t.Pause();
       ASSERT_TRUE(PressWidget("MainCanvas/Quit/QuitWindow/Buttons/RetryButton"));
     }},
    {"LossUpgrade", [](BattleExitTest& t) { t.ResultButton(false, &GameWinPanel::upGrade); }},
    {"LossReplay", [](BattleExitTest& t) { t.ResultButton(false, &GameWinPanel::rePlay); }},
    {"WinUpgrade", [](BattleExitTest& t) { t.ResultButton(true, &GameWinPanel::upGrade); }},
    {"WinNext", [](BattleExitTest& t) { t.ResultButton(true, &GameWinPanel::nextLevelGate); }},
    {"WinReplay", [](BattleExitTest& t) { t.ResultButton(true, &GameWinPanel::rePlay); }},
};

INSTANTIATE_TEST_SUITE_P(Exits, BattleExitPathTest, ::testing::ValuesIn(kExits),
                         [](const auto& info) { return std::string(info.param.name); });

// With 300 stored and 40 not booked, a replay must leave 300: taking the gate's coins off would
// give 260, booking them 340.
TEST_F(BattleExitTest, ReplayFromPauseTakesNoCoinsOutOfTheRun) {
  PlayFromTheHangar();
  StoredSettings::SetInt(StoredKeys::kAcCoin, 300);  // coins of gates already won in this run
  Gc()->coinsPer = 40;                               // coins of this gate, not booked yet
  Pause();
  ASSERT_TRUE(PressWidget("MainCanvas/Quit/QuitWindow/Buttons/RetryButton"));
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kAcCoin), 300);
}

TEST_F(BattleExitTest, PauseComesBackAfterEveryContinueAndSteeringWithIt) {
  PlayFromTheHangar();
  // The second round starts from what the first continue left, so a button or control that comes
  // back only once is caught.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    Pause();
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(PlayerMoving::instance->controlIsActive);
    EXPECT_FALSE(Gc()->touchPadPanel->activeInHierarchy());
    ASSERT_TRUE(PressWidget("MainCanvas/Quit/QuitWindow/Buttons/ContinueButton"));
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(PlayerMoving::instance->controlIsActive);
    EXPECT_FALSE(Gc()->mainMenuPanel->activeInHierarchy());
    EXPECT_TRUE(Gc()->touchPadPanel->activeInHierarchy());
    EXPECT_TRUE(PauseShows());
  }
}

TEST_F(BattleExitTest, TheHudIsLaidOutForTheHangarAndEachMode) {
  ASSERT_TRUE(RunUntil(HangarOpen, 10));
  Frames(2);
  GameController* gc = Gc();
  EXPECT_FALSE(PauseShows());
  EXPECT_FALSE(PlayerMoving::instance->controlIsActive);
  EXPECT_TRUE(Showing(gc->coinsText));
  EXPECT_TRUE(Showing(gc->scoreText));
  EXPECT_EQ(CoinsAt(), (Vector2{494, -55}));
  // Kept across the start of the battle, so the same indicator is seen hidden in the hangar and
  // shown in play.
  Image* health = gc->pauseButton->Find("HealthIndicator")->GetComponent<Image>();
  EXPECT_FALSE(health->gameObject()->activeInHierarchy()) << "health in the hangar";

  PlayFromTheHangar();
  EXPECT_TRUE(Showing(gc->coinsText));
  EXPECT_FALSE(Showing(gc->scoreText));
  EXPECT_EQ(CoinsAt(), (Vector2{58, -55}));
  EXPECT_TRUE(health->gameObject()->activeInHierarchy());
  EXPECT_EQ(health->sprite, "health_3");
  Player::instance->GetDamage(1);
  EXPECT_EQ(health->sprite, "health_2");

  // The new mode is stored before the replay, which has to pick it up; endless shows the score
  // block and hides the coins.
  StoredSettings::SetInt(StoredKeys::kGameType, static_cast<int>(GameType::Endless));
  Pause();
  ASSERT_TRUE(PressWidget("MainCanvas/Quit/QuitWindow/Buttons/RetryButton"));
  EXPECT_EQ(gc->gameType, GameType::Endless);
  EXPECT_FALSE(Showing(gc->coinsText));
  EXPECT_TRUE(Showing(gc->scoreText));
}

TEST_F(BattleExitTest, TheAddCoinsButtonOpensTheStore) {
  ASSERT_TRUE(RunUntil(HangarOpen, 10));
  Frames(2);
  SceneObject* store = UICanvas::Instance()->Store.get();
  ASSERT_TRUE(store);
  // The store must be closed first, or the press would prove nothing.
  ASSERT_FALSE(store->activeSelf());
  ASSERT_TRUE(PressWidget("MainCanvas/Header/Status_Coins/AddCoins"));
  EXPECT_TRUE(store->activeSelf());
}

}  // namespace
}  // namespace ng::test
