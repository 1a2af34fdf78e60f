// The win and lose routines' bookkeeping, and what the result panel leads to.
#include <gtest/gtest.h>

#include "combat/enemy.h"
#include "flow/battle_flow_fixture.h"

namespace ng::test {
namespace {

// Drives battles to a win or a loss and checks what is stored, what is shown and where the panel's
// buttons lead. The table-driven test puts known totals into the settings, ends the battle and
// compares every total with its row. The tests built on AfterResultTest use Finish to reach an
// open result panel, then call the controller method under test and check gate, score, panels and
// stored keys. Both groups need OpenBattleScene first, and both wait out the delay between the
// result and its panel.
constexpr int kAbsent = -1;

// Reports a missing key as -1, so that a row can tell a key that was never written from one that
// holds 0.
int Stored(std::string_view key) { return StoredSettings::HasKey(key) ? StoredSettings::GetInt(key) : kAbsent; }
// Leaves the key alone for kAbsent; it does not remove a value that is already there.
void Store(std::string_view key, int value) {
  if (value != kAbsent) StoredSettings::SetInt(key, value);
}

// The rows of kResults fill this by position, so a field that is added or moved here has to be
// added or moved in every row too.
struct ResultCase {
  const char* name;
  GameType mode;
  bool won;
  int gate, passed;
  int acCoin, best, acScore, bestEndless;  // stored before the result; kAbsent for none
  int coinsPer, scorePer;
  // Expected afterwards.
  int wantAcCoin, wantBest, wantAcScore, wantBestEndless, wantPassed;
  // False only in the two rows for an endless loss.
  bool wantAdButton;
};

// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of the struct's bytes.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

class ResultRoutineTest : public BattleFlowTest, public ::testing::WithParamInterface<ResultCase> {};

// The run total grows by this gate's coins and the best follows only when the total beats it: 40
// stored and 30 collected give 70, which leaves a best of 100, while 10 and 30 give 40, which
// replaces a best of 5. Endless mode does the same with the score under its own two keys: 100 and
// 70 give 170, which replaces 150.
TEST_P(ResultRoutineTest, ShowsThePanelAndKeepsTheRunTotals) {
  const ResultCase& c = GetParam();
  // Stored before the scene opens, so the mode is already there when the scene's objects start.
  StoredSettings::SetInt(StoredKeys::kGameType, static_cast<int>(c.mode));
  OpenBattleScene();
  LevelController::CurLevelGate = c.gate;
  ConfigDataReaderWriter::SetLevelGatePassed(c.passed);
  EnterBattle();
  // The totals are written once the battle is running, right before the result, so the routine
  // starts from exactly the row's values.
  Store(StoredKeys::kAcCoin, c.acCoin);
  Store(StoredKeys::kBestScore, c.best);
  Store(StoredKeys::kAcScore, c.acScore);
  Store(StoredKeys::kBestScoreEndless, c.bestEndless);
  gc->coinsPer = c.coinsPer;
  gc->scorePer = c.scorePer;
  // Taken before the result, because the win reward is paid into this balance.
  const int balance = ConfigDataReaderWriter::GetCurCoin();

  if (c.won) {
    gc->GameWin();
  } else {
    gc->GameOver();
  }
  EXPECT_FALSE(gc->gameIsActive);
  EXPECT_TRUE(RollSelf::isOver);
  // A static counter that goes up by one per result, so this holds only if it was 0 when the test
  // began.
  EXPECT_EQ(GameController::bannerCount, 1);
  // Brackets the delay: the panel is still hidden after 3.4 seconds for a win or 1.4 for a loss,
  // and must be open 0.2 seconds later.
  Seconds(c.won ? 3.4f : 1.4f);
  EXPECT_FALSE(gc->winPanel.gameWinPanel->activeSelf()) << "the panel waits";
  Seconds(0.2f);

  const GameWinPanel& panel = gc->winPanel;
  ASSERT_TRUE(canvas->gameObject()->activeSelf());
  ASSERT_TRUE(panel.gameWinPanel->activeSelf());
  EXPECT_EQ(panel.win->activeSelf(), c.won);
  EXPECT_EQ(panel.lose->activeSelf(), !c.won);
  EXPECT_EQ(panel.nextLevelGate->gameObject()->activeSelf(), c.won);
  EXPECT_EQ(panel.score->text, std::to_string(c.scorePer));
  EXPECT_EQ(panel.coins->text, std::to_string(c.coinsPer)) << "the win reward is not on the panel";
  EXPECT_EQ(panel.btnAd->gameObject()->activeSelf(), c.wantAdButton);
  // The offer is 500 per gate, so gate 3 reads "*1500" after the crystal mark. The caption is
  // checked even in the rows where the button is hidden.
  EXPECT_EQ(panel.btnAd->gameObject()->Find("Text")->GetComponent<Text>()->text,
            GameController::Crystal + "*" + std::to_string(c.gate * 500));
  EXPECT_EQ(GameController::ADCallBackId, 1);

  EXPECT_EQ(Stored(StoredKeys::kAcCoin), c.wantAcCoin);
  EXPECT_EQ(Stored(StoredKeys::kBestScore), c.wantBest);
  EXPECT_EQ(Stored(StoredKeys::kAcScore), c.wantAcScore);
  EXPECT_EQ(Stored(StoredKeys::kBestScoreEndless), c.wantBestEndless);
  // A win raises the mark only from the gate it stands at: gate 3 with mark 3 gives 4, gate 2 with
  // mark 5 leaves 5, and gate 20 leaves 20.
  EXPECT_EQ(ConfigDataReaderWriter::GetLevelGatePassed(), c.wantPassed);
  // The reward is 200 per gate and goes into the balance and coinsPer, but not into the stored run
  // total: winning gate 3 with 30 coins adds 600 to the balance and makes coinsPer 630, while the
  // run total gets 30.
  const int reward = c.won ? c.gate * 200 : 0;
  EXPECT_EQ(ConfigDataReaderWriter::GetCurCoin(), balance + reward);
  EXPECT_EQ(gc->coinsPer, c.coinsPer + reward);
}

// clang-format off
const ResultCase kResults[] = {
  // name                  mode              won    gate pass  AC_C  BEST  AC_S  BEST_E  coins score  AC_C  BEST  AC_S  BEST_E pass  ad
  {"NormalFirstLoss",      GameType::Normal, false,  1,   0,   kAbsent, kAbsent, kAbsent, kAbsent, 30, 70,  30,  30, kAbsent, kAbsent, 0, true},
  {"NormalLossBelowBest",  GameType::Normal, false,  2,   2,   40,  100, kAbsent, kAbsent, 30, 70,        70, 100, kAbsent, kAbsent, 2, true},
  {"NormalWinRaisesPassed",GameType::Normal, true,   3,   3,   kAbsent, kAbsent, kAbsent, kAbsent, 30, 70, 30,  30, kAbsent, kAbsent, 4, true},
  {"NormalWinEarlierGate", GameType::Normal, true,   2,   5,   10,  5,  kAbsent, kAbsent, 30, 70,         40,  40, kAbsent, kAbsent, 5, true},
  {"NormalWinLastGate",    GameType::Normal, true,  20,  20,   kAbsent, 500, kAbsent, kAbsent, 30, 70,   30, 500, kAbsent, kAbsent, 20, true},
  {"EndlessFirstLoss",     GameType::Endless, false, 4,   10,  kAbsent, kAbsent, kAbsent, kAbsent, 0, 90,  0,   0,  90,  90, 10, false},
  {"EndlessLossBelowBest", GameType::Endless, false, 4,   10,  20,  50,  100, 500, 0, 90,               20,  50, 190, 500, 10, false},
  {"EndlessWin",           GameType::Endless, true,  6,   10,  kAbsent, kAbsent, 100, 150, 0, 70,      0,   0, 170, 170, 10, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Results, ResultRoutineTest, ::testing::ValuesIn(kResults),
                         [](const auto& info) { return std::string(info.param.name); });

// Starts each test from an open result panel. Finish collects no coins of its own, so after a win
// coinsPer holds just the reward.
class AfterResultTest : public BattleFlowTest {
 protected:
  // Plays gate `gate` to a result and waits for the panel.
  void Finish(int gate, bool won) {
    // The running gate and the saved one are set together, because the tests check afterwards that
    // both have moved.
    LevelController::CurLevelGate = gate;
    ConfigDataReaderWriter::WriteCurLevelGate(gate);
    EnterBattle();
    if (won) {
      gc->GameWin();
    } else {
      gc->GameOver();
    }
    // Long enough for the later of the two panels, the win's, and so for a loss as well.
    Seconds(3.6f);
    ASSERT_TRUE(gc->winPanel.gameWinPanel->activeSelf());
  }

  // An enemy of the list with its bar on the HUD.
  Ref<SceneObject> AddEnemy() {
    SceneObject* enemy = scene()->CreateObject("Enemy");
    // The bar hangs on the HUD and not under the enemy, so destroying the enemy's object does not
    // take the bar with it.
    enemy->AddComponent<Enemy>()->hpBar = hud->CreateChild("Slider");
    EnemyWeaveCtrl::_enemyList.push_back(enemy);
    return enemy;
  }
};

TEST_F(AfterResultTest, NextGateStartsTheFollowingGateAtOnce) {
  OpenBattleScene();
  Finish(3, true);
  // No time is stepped after this call, so the checks below see what it does immediately.
  gc->LevelGateNext();
  EXPECT_EQ(LevelController::CurLevelGate, 4);
  EXPECT_EQ(ConfigDataReaderWriter::ReadCurLevelGate(), 4);
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  EXPECT_FALSE(gc->winPanel.gameWinPanel->activeSelf());
  EXPECT_TRUE(gc->gameIsActive);
  EXPECT_EQ(gc->levelGateText->text, "Level : 4");
  EXPECT_EQ(gc->coinsPer, 0);
  EXPECT_FALSE(RollSelf::isOver);
}

TEST_F(AfterResultTest, AfterTheLastGateNextAndUpgradeLeadToTheAllClearedPanel) {
  OpenBattleScene();
  Finish(20, true);
  gc->LevelGateNext();
  EXPECT_TRUE(canvas->allGameOver->activeSelf());
  EXPECT_EQ(LevelController::CurLevelGate, 20);
  EXPECT_FALSE(gc->gameIsActive);

  // Hidden by hand because LevelGateNext has left it open; the first press must be seen to open it
  // itself.
  canvas->allGameOver->SetActive(false);
  gc->OpenUpGradeMenu();  // first press: the panel only
  EXPECT_TRUE(canvas->allGameOver->activeSelf());
  EXPECT_TRUE(gc->winPanel.gameWinPanel->activeSelf());
  gc->OpenUpGradeMenu();  // second press: the hangar
  EXPECT_FALSE(canvas->allGameOver->activeSelf());
  EXPECT_FALSE(gc->winPanel.gameWinPanel->activeSelf());
  EXPECT_TRUE(canvas->IsActive);
  EXPECT_EQ(LevelController::CurLevelGate, 20);
  EXPECT_EQ(ConfigDataReaderWriter::GetLevelGatePassed(), 0) << "gate 20 never raises the passed mark";

  gc->BackToFirstGate();
  EXPECT_EQ(LevelController::CurLevelGate, 1);
  EXPECT_EQ(ConfigDataReaderWriter::ReadCurLevelGate(), 1);
  EXPECT_FALSE(canvas->allGameOver->activeSelf());
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  EXPECT_TRUE(gc->gameIsActive);
}

TEST_F(AfterResultTest, UpgradeAfterAWinMovesToTheNextGateAndKeepsTheScore) {
  OpenBattleScene();
  Finish(5, true);
  // Set after the result, so the 120 can only be changed by the menu call that follows.
  gc->score = 120;
  gc->OpenUpGradeMenu();
  EXPECT_EQ(LevelController::CurLevelGate, 6);
  EXPECT_EQ(ConfigDataReaderWriter::ReadCurLevelGate(), 6);
  EXPECT_EQ(CanvasText("Weapons/GameLevelSelect/LevelNum"), "6");
  EXPECT_TRUE(canvas->IsActive);
  EXPECT_FALSE(gc->gameIsActive);
  EXPECT_EQ(gc->score, 120);
  EXPECT_FALSE(gc->touchPadPanel->activeSelf());
  EXPECT_FALSE(PlayerMoving::instance->controlIsActive);
  // In the hangar the craft may shoot although it cannot be steered.
  EXPECT_TRUE(PlayerShooting::instance->shootingIsActive);
  EXPECT_EQ(sound->audioSourceBgm->clip, sound->uiBgm);
}

// The counterpart of the win case: the score goes to 0 in both field and text, and the gate stays
// where it was.
TEST_F(AfterResultTest, UpgradeAfterALossClearsTheScore) {
  OpenBattleScene();
  Finish(2, false);
  gc->score = 120;
  gc->OpenUpGradeMenu();
  EXPECT_EQ(gc->score, 0);
  EXPECT_EQ(gc->scoreText->text, "0");
  EXPECT_EQ(LevelController::CurLevelGate, 2);
}

TEST_F(AfterResultTest, ReplayTakesTheGateBackOutOfTheRunAndClearsTheField) {
  OpenBattleScene();
  Finish(3, true);  // coinsPer now holds the 600 win reward
  // Kept in a local because the check after the replay needs the amount as it was before the call.
  const int coinsPer = gc->coinsPer;
  ASSERT_EQ(coinsPer, 600);
  // The replay takes this gate's 40 back out of the 100, which leaves the 60 checked below.
  gc->scorePer = 40;
  gc->score = 100;
  StoredSettings::SetInt(StoredKeys::kAcCoin, 1000);
  EnemyWeaveCtrl::PlayerKillCount = 7;
  EnemyWeaveCtrl::SelfDestroyCount = 2;
  Ref<SceneObject> enemy = AddEnemy();
  // Fetched while the enemy still exists, since the bar could not be reached through it after the
  // replay.
  Ref<SceneObject> bar = enemy->GetComponent<Enemy>()->hpBar;

  // No frame runs between this call and the checks, so a destroy put off to the end of the frame
  // would fail them.
  gc->ReplayLevelGate();
  EXPECT_FALSE(enemy) << "destroyed at once";
  EXPECT_FALSE(bar);
  EXPECT_TRUE(EnemyWeaveCtrl::_enemyList.empty());
  EXPECT_EQ(EnemyWeaveCtrl::PlayerKillCount, 0);
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 0);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kAcCoin), 1000 - coinsPer);
  EXPECT_EQ(gc->score, 60);
  EXPECT_EQ(LevelController::CurLevelGate, 3);
  EXPECT_TRUE(gc->gameIsActive);
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  EXPECT_FALSE(gc->winPanel.gameWinPanel->activeSelf());
}

TEST_F(AfterResultTest, EndlessReplaysShowZeroOrForgetTheRunScore) {
  StoredSettings::SetInt(StoredKeys::kGameType, 1);
  OpenBattleScene();
  Finish(4, false);
  gc->score = 300;
  gc->scoreText->text = "300";
  // Written after Finish, because an endless loss stores a run score of its own under this key.
  StoredSettings::SetInt(StoredKeys::kAcScore, 90);
  gc->ReplayLevelGate();
  EXPECT_EQ(gc->scoreText->text, "0") << "only the text; the field keeps its value";
  EXPECT_TRUE(StoredSettings::HasKey(StoredKeys::kAcScore));

  // A second loss, which writes the run score again, so the key's absence afterwards is the work
  // of ReplayLevelGateEx.
  gc->GameOver();
  Seconds(1.6f);
  gc->ReplayLevelGateEx();
  EXPECT_FALSE(StoredSettings::HasKey(StoredKeys::kAcScore));
  EXPECT_EQ(EnemyWeaveCtrl::DestroyCountEndless, 0);
}

TEST_F(AfterResultTest, AnInterstitialIsOnlyTriedWithAReadyVideo) {
  OpenBattleScene();
  // The loss adds one, so the count stands at 5 when the menu opens; that it is still 5 afterwards
  // shows the menu call did not change it.
  GameController::bannerCount = 4;
  Finish(1, false);
  EXPECT_EQ(GameController::bannerCount, 5);
  EXPECT_FALSE(gc->ready());
  gc->OpenUpGradeMenu();
  EXPECT_EQ(GameController::bannerCount, 5) << "no video ready: the count goes on";
}

}  // namespace
}  // namespace ng::test
