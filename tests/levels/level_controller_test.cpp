/*
 * Checks how the level controller judges a gate, chains gates in an endless run and releases dance
 * waves after their delays. The judging tests call BuildScene and StartBattle, write the kill and
 * escape counters directly and take a physics step, on which the verdict falls. The verdict is
 * read from the craft and the battle flag, and log lines tell which branch was taken. The dance
 * tests advance time and count wave copies by name. Counters and the current gate are static, so
 * they are set after the scene is built.
 */
#include "levels/level_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/stored_keys.h"
#include "levels/level_scene_fixture.h"
#include "platform/core/objects.h"
#include "platform/io/stored_settings.h"

namespace ng::test {
namespace {

// The stored gate 3 sends 30 crash and 12 dance enemies: 42 in all.
constexpr int kTotal = 42;
// The gate limit of the game data.
constexpr int kLimit = 20;

enum class Outcome { Open, Won, Lost };

class LevelControllerTest : public LevelSceneTest {
 protected:
  Outcome Judge() {
    // The craft is looked at first: a loss clears the battle flag too, so the other order would
    // report it as a win.
    if (!craft->gameObject()->activeSelf()) return Outcome::Lost;
    return game->gameIsActive ? Outcome::Open : Outcome::Won;
  }

  // Objects named `name` in the scene, active or not.
  static int CountNamed(const std::string& name) {
    int n = 0;
    // The whole name must match, so counting "Wave3(Clone)" leaves out the template it was copied
    // from.
    ForEachSceneObject([&](SceneObject& o) { n += o.name() == name; });
    return n;
  }

  static int CountLines(const LogCapture& log, std::string_view text) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.text == text;
    return n;
  }

  // All crash waves sent, the spawner idle.
  void FinishCrashWaves() {
    spawner->StopEnemyWeave();
    // A count of 0 means no crash wave is pending, which the controller needs before escapes can
    // decide a gate.
    spawner->enemyWeaveCount = 0;
  }
};

// One judged situation. The slack goes into spNum and lowers the kills needed: with a slack of 1,
// 41 of 42 win.
struct AccountingCase {
  const char* name;
  int kills, escapes, slack;
  bool crashWavesDone;
  Outcome expected;
};

class GateAccountingTest : public LevelControllerTest, public ::testing::WithParamInterface<AccountingCase> {};

TEST_P(GateAccountingTest, JudgesTheGateOnTheNextPhysicsStep) {
  const AccountingCase& c = GetParam();
  BuildScene();
  StartBattle();
  if (c.crashWavesDone) FinishCrashWaves();
  GameController::spNum = c.slack;
  Kills() = c.kills;
  Escapes() = c.escapes;

  LogCapture log;
  PhysicsStep();

  EXPECT_EQ(Judge(), c.expected);
  // An undecided gate must keep its counters, or kills made so far would be lost on the next step.
  if (c.expected == Outcome::Open) {
    EXPECT_EQ(Kills(), c.kills);
    EXPECT_EQ(Escapes(), c.escapes);
    return;
  }
  EXPECT_EQ(Kills(), 0);
  EXPECT_EQ(Escapes(), 0);
  if (c.expected == Outcome::Won) {
    EXPECT_EQ(GameController::spNum, 0);
    EXPECT_TRUE(log.Contains("spnum---" + std::to_string(c.slack)));
    EXPECT_TRUE(log.Contains("胜利"));
    // Winning adds one to the pending waves: 0 becomes 1, and the untouched 3 becomes 4.
    EXPECT_EQ(spawner->enemyWeaveCount, c.crashWavesDone ? 1 : 4);
  } else {
    EXPECT_TRUE(log.Contains("失败：" + std::to_string(c.slack)));
    EXPECT_EQ(level->randomCount4Endless, 9);
    EXPECT_FALSE(game->gameIsActive);
  }
}

// A loss needs all 42 enemies gone and no crash wave pending: 40 kills and 2 escapes lose, 40 and
// 1 leave one enemy out, and the same 40 and 2 stay open while waves are pending.
INSTANTIATE_TEST_SUITE_P(
    Normal, GateAccountingTest,
    ::testing::Values(AccountingCase{"AllKilledWhileCrashWavesPending", kTotal, 0, 0, false, Outcome::Won},
                      AccountingCase{"OneKillShort", kTotal - 1, 0, 0, false, Outcome::Open},
                      AccountingCase{"SlackOfOneWinsOneShort", kTotal - 1, 0, 1, false, Outcome::Won},
                      AccountingCase{"EveryEnemyGoneTooFewKills", kTotal - 2, 2, 0, true, Outcome::Lost},
                      AccountingCase{"OneEnemyStillOut", kTotal - 2, 1, 0, true, Outcome::Open},
                      AccountingCase{"EscapesDoNotLoseWhileWavesPending", kTotal - 2, 2, 0, false, Outcome::Open},
                      AccountingCase{"EscapesDoNotCountAsKills", 0, kTotal, 0, true, Outcome::Lost}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelControllerTest, AccountingWaitsForAnActiveGate) {
  BuildScene();
  Kills() = kTotal;
  // The kills would win, but no battle was started, so they must be neither judged nor cleared.
  Frames(5);
  EXPECT_EQ(Kills(), kTotal);
  EXPECT_TRUE(craft->gameObject()->activeSelf());
}

TEST_F(LevelControllerTest, ZeroCrashTotalFallsBackToHazardCountTimesWaves) {
  CrashRecord(3).enemyCrashAmountsPerWeave = {0, 0, 0};
  BuildScene();
  StartBattle();
  spawner->StopEnemyWeave();
  spawner->hazardCount = 5;  // 5 x 3 waves + 12 dance enemies
  Kills() = 26;

  LogCapture log;
  // The fallback message appears once per step, as the total is worked out anew each time. 26
  // kills are one short of 15 + 12 = 27.
  for (int i = 0; i < 3; ++i) PhysicsStep();
  EXPECT_EQ(Judge(), Outcome::Open);
  EXPECT_EQ(CountLines(log, "vNum <= 0"), 3);

  Kills() = 27;
  PhysicsStep();
  EXPECT_EQ(Judge(), Outcome::Won);
}

class GateWinTest : public LevelControllerTest, public ::testing::WithParamInterface<int> {};

TEST_P(GateWinTest, UnlocksEndlessFromGateTenAndStopsTheSpawnerAtTheLimit) {
  const int gate = GetParam();
  BuildScene();
  StartBattle();
  app.Advance(0.5f);  // the first crash wave is half sent
  // Only the gate number changes; the waves are still those of gate 3, so 42 kills win at any gate
  // tested.
  LevelController::CurLevelGate = gate;
  Kills() = kTotal;
  LogCapture log;
  PhysicsStep();
  ASSERT_EQ(Judge(), Outcome::Won);
  // The key must be absent below gate 10, not merely zero.
  EXPECT_EQ(StoredSettings::HasKey(StoredKeys::kUnlock), gate >= 10);
  if (gate >= 10) {
    EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kUnlock), 1);
  }
  EXPECT_EQ(log.Contains("通关啦！！！"), gate == kLimit);
  // Below the limit the spawner ends by itself at its next wave boundary.
  EXPECT_EQ(spawner->Sw.running(), gate != kLimit);
}

INSTANTIATE_TEST_SUITE_P(Gates, GateWinTest, ::testing::Values(9, 10, kLimit - 1, kLimit));

TEST_F(LevelControllerTest, EndlessRunEndsAtTheFourthEscape) {
  GameController::Passed = "Passed";
  BuildScene();
  StartBattle(GameType::Endless);
  passText->text = "Passed:3/3";
  EnemyWeaveCtrl::DestroyCountEndless = 3;
  // Three escapes are still allowed; the run ends only beyond that.
  Escapes() = 3;
  PhysicsStep();
  EXPECT_EQ(Judge(), Outcome::Open);

  EnemyWeaveCtrl::DestroyCountEndless = 5;  // the text says 4 whatever the count
  Kills() = 7;
  PhysicsStep();
  EXPECT_EQ(Judge(), Outcome::Lost);
  EXPECT_EQ(passText->text, "Passed:4/3");
  EXPECT_EQ(Kills(), 0);
  EXPECT_EQ(Escapes(), 0);
  EXPECT_EQ(level->randomCount4Endless, 9);
}

// A cleared endless gate: escapes belong to this gate, endlessEscapes to the whole run, and line
// is the log text of the branch expected.
struct ChainCase {
  const char* name;
  int kills, escapes, endlessEscapes;
  const char* line;
};

class EndlessChainTest : public LevelControllerTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(EndlessChainTest, ClearedGateChainsIntoADrawnGate) {
  const ChainCase& c = GetParam();
  BuildScene();
  StartBattle(GameType::Endless);
  FinishCrashWaves();
  EnemyWeaveCtrl::killInEndless = 11;
  EnemyWeaveCtrl::DestroyCountEndless = c.endlessEscapes;
  Kills() = c.kills;
  Escapes() = c.escapes;

  LogCapture log;
  PhysicsStep();

  EXPECT_TRUE(log.Contains(c.line));
  EXPECT_TRUE(log.Contains("--- idx ---" + std::to_string(LevelController::CurLevelGate)));
  const int gate = LevelController::CurLevelGate;
  // The bound starts at 1, so the draw gives 1 to 5 and the bound moves on to 2.
  EXPECT_GE(gate, 1);
  EXPECT_LE(gate, 5);
  EXPECT_EQ(level->randomCount4Endless, 2);
  EXPECT_TRUE(game->gameIsActive);
  EXPECT_TRUE(craft->gameObject()->activeSelf());
  EXPECT_EQ(Kills(), 0);
  EXPECT_EQ(Escapes(), 0);
  // The gate's counters start again with the new gate, while the totals of the run carry on.
  EXPECT_EQ(EnemyWeaveCtrl::killInEndless, 11);
  EXPECT_EQ(EnemyWeaveCtrl::DestroyCountEndless, c.endlessEscapes);
  // Crash waves and dance shapes come from the drawn gate, the stored gate stays.
  EXPECT_EQ(RW::ReadCurLevelGate(), 3);
  // Stored health is gate times wave number, so these values reveal which gate was loaded.
  EXPECT_EQ(spawner->healthArray, (std::vector<int>{gate, 2 * gate, 3 * gate}));
  EXPECT_TRUE(spawner->Sw.running());
  EXPECT_EQ(spawner->enemyWeaveCount, 3);
  EXPECT_EQ(level->enemyWaves[0].wavePathType, static_cast<WavePathType>(gate % 9));
  EXPECT_TRUE(level->SwArray[0].running());
}

// In the second case 39 kills and 3 escapes add up to 42, so the gate is cleared although not all
// were killed.
INSTANTIATE_TEST_SUITE_P(Endless, EndlessChainTest,
                         ::testing::Values(ChainCase{"AllKilled", kTotal, 0, 3, "无尽测试1"},
                                           ChainCase{"ThreeEscapesInTheRun", kTotal - 3, 3, 3, "无尽测试2"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DrawCase {
  int bound, lowest, nextBound;
};

TEST_F(LevelControllerTest, EndlessDrawsFiveGatesUpFromTheBoundAndCycles) {
  BuildScene();
  StartBattle(GameType::Endless);
  // A bound of 16 draws 16 to 20, the last five gates up to the limit, and then goes back to 9
  // instead of 17.
  for (const DrawCase& c : {DrawCase{1, 1, 2}, DrawCase{2, 2, 3}, DrawCase{15, 15, 16}, DrawCase{16, 16, 9}}) {
    SCOPED_TRACE(c.bound);
    std::set<int> drawn;
    // Sixty draws from five gates make a missing one very unlikely.
    for (int i = 0; i < 60; ++i) {
      // The step moves the bound and starts the next gate's waves, so both are put back before
      // another draw.
      level->randomCount4Endless = c.bound;
      FinishCrashWaves();
      Kills() = kTotal;
      PhysicsStep();
      ASSERT_EQ(level->randomCount4Endless, c.nextBound);
      drawn.insert(LevelController::CurLevelGate);
    }
    EXPECT_EQ(drawn, (std::set<int>{c.lowest, c.lowest + 1, c.lowest + 2, c.lowest + 3, c.lowest + 4}));
  }
}

TEST_F(LevelControllerTest, ConfigInitWritesTheStoredGatesDanceWavesIntoTheTemplates) {
  BuildScene();
  // Wave 2 of gate 3 lists no enemy kind: its template keeps the enemy it had.
  Wave* keeper = spawner->waveOne2Nine[7]->GetComponent<Wave>();
  keeper->enemy = spawner->enemyType[5];
  level->ConfigInit();

  EXPECT_EQ(LevelController::CurLevelGate, 3);
  const EnemyWaves& first = level->enemyWaves[0];
  EXPECT_EQ(first.wavePathType, WavePathType::Four);
  // The shape also picks the template by position: Four is index 3, Eight is index 7.
  EXPECT_TRUE(first.wave == spawner->waveOne2Nine[3]);
  EXPECT_FLOAT_EQ(first.timeToStart, 1.0f);
  Wave* wave = first.wave->GetComponent<Wave>();
  ASSERT_TRUE(wave->enemy == spawner->enemyType[3]);
  Enemy* dancer = wave->enemy->GetComponent<Enemy>();
  // The stored values tell their source: 103 is wave 1 of gate 3, 203 is wave 2 of gate 3, and 108
  // is wave 1 of gate 8.
  EXPECT_EQ(dancer->health, 103);
  EXPECT_EQ(dancer->Projectile->GetComponent<Projectile>()->damage, 3);

  const EnemyWaves& second = level->enemyWaves[1];
  EXPECT_EQ(second.wavePathType, WavePathType::Eight);
  EXPECT_TRUE(second.wave == spawner->waveOne2Nine[7]);
  EXPECT_FLOAT_EQ(second.timeToStart, 2.0f);
  ASSERT_TRUE(keeper->enemy == spawner->enemyType[5]);
  // The wave's health is written even though the enemy kind was kept.
  EXPECT_EQ(keeper->enemy->GetComponent<Enemy>()->health, 203);

  level->ConfigInitEndless(8);
  EXPECT_EQ(LevelController::CurLevelGate, 8);
  EXPECT_EQ(level->enemyWaves[0].wavePathType, WavePathType::Nine);
  EXPECT_EQ(spawner->waveOne2Nine[8]->GetComponent<Wave>()->enemy->GetComponent<Enemy>()->health, 108);
}

TEST_F(LevelControllerTest, InconsistentDanceDocumentConfiguresNothing) {
  BuildScene();
  DanceRecord(3).enemyDanceWaves = 3;  // lists hold two waves
  level->ConfigInit();
  // BuildScene had already configured gate 3, and the refused record leaves that wave as it was.
  EXPECT_EQ(level->enemyWaves[0].wavePathType, WavePathType::Four);
  StartBattle();
  // Over three seconds, past the first wave's delay of 1 s.
  Frames(200);
  EXPECT_EQ(CountNamed("Wave3(Clone)"), 0);
}

TEST_F(LevelControllerTest, EachDanceWaveStartsAfterItsDelay) {
  BuildScene();
  StartBattle();
  Wave* tmpl = spawner->waveOne2Nine[3]->GetComponent<Wave>();
  EXPECT_EQ(tmpl->count, 6);
  EXPECT_FLOAT_EQ(tmpl->speed, 0.25f);

  // The waves are due at 1 s and 2 s; the checks fall at 0.95, 1.05 and 2.05 s, just around those
  // moments.
  app.Advance(0.95f);
  EXPECT_EQ(CountNamed("Wave3(Clone)"), 0);
  app.Advance(0.1f);
  ASSERT_EQ(CountNamed("Wave3(Clone)"), 1);
  // The flying copy must carry the count and speed written into its template.
  Wave* flying = FindObject("Wave3(Clone)")->GetComponent<Wave>();
  EXPECT_EQ(flying->count, 6);
  EXPECT_FLOAT_EQ(flying->speed, 0.25f);
  EXPECT_EQ(CountNamed("Wave7(Clone)"), 0);
  app.Advance(1.0f);
  EXPECT_EQ(CountNamed("Wave7(Clone)"), 1);
}

TEST_F(LevelControllerTest, RestartingTheScheduleDropsTheWaitingStarts) {
  BuildScene();
  StartBattle();
  app.Advance(0.5f);
  // Restarting at 0.5 s moves the first wave from 1.0 to 1.5 s, so at 1.2 s none may be out. Later
  // exactly one of each shows that the old starts were dropped.
  level->StartCreateEnemyWave(-1);
  app.Advance(0.7f);  // the first schedule's wave 1 would be out by now
  EXPECT_EQ(CountNamed("Wave3(Clone)"), 0);
  app.Advance(3.0f);
  EXPECT_EQ(CountNamed("Wave3(Clone)"), 1);
  EXPECT_EQ(CountNamed("Wave7(Clone)"), 1);
}

class LateWaveTest : public LevelControllerTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LateWaveTest, WaveDueAfterTheBattleOrWithoutTheCraftMakesNothing) {
  const bool craftGone = GetParam();
  BuildScene();
  StartBattle();
  if (craftGone) {
    // The battle flag is not touched here, so the missing craft alone has to prevent the waves.
    DestroyImmediate(craft->gameObject());
  } else {
    game->gameIsActive = false;
  }
  // Three seconds cover both delays, of 1 s and 2 s.
  app.Advance(3.0f);
  EXPECT_EQ(CountNamed("Wave3(Clone)"), 0);
  EXPECT_EQ(CountNamed("Wave7(Clone)"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, LateWaveTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "CraftGone" : "BattleOver"; });

}  // namespace
}  // namespace ng::test
