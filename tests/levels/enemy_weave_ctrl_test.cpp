/*
 * Runs the crash-wave spawner in a built level scene and checks when enemies appear, what values
 * they carry and when sending ends. A test usually edits the stored gate record, calls BuildScene,
 * then sets the battle flag and calls StartEnemyWeave before stepping frames. The static
 * _enemyList records what was sent, Sw tells whether the schedule still runs, and enemyWeaveCount
 * falls as waves finish.
 */
#include "levels/enemy_weave_ctrl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "levels/level_scene_fixture.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

class EnemyWeaveCtrlTest : public LevelSceneTest {
 protected:
  // The stored gate 3 as three waves of 4, 6 and 5 enemies, 0.5 s apart,
  // 2 s between waves, 1 s before the first; enemies that do not move.
  void BuildTimelineScene() {
    EnemyCrashConfig& r = CrashRecord(3);
    // The lists need an entry for each wave; a record asking for more waves than its lists hold is
    // refused, as the inconsistent-document test shows.
    r.enemyCrashAmountsPerWeave = {4, 6, 5};
    r.enemyCrashSpawnWait = {0.5f, 0.5f, 0.5f};
    r.enemyCrashWaveWait = 2;
    r.speed = {0, 0, 0};
    BuildScene();
    spawner->startWait = 1;
  }

  // Only the crash side: the dance schedule stays off.
  void StartCrashWaves() {
    game->gameIsActive = true;
    spawner->StartEnemyWeave();
  }

  // Steps 0.05 s frames for `seconds` and returns the spawn times of the
  // enemies added to the list, relative to `t0`.
  std::vector<double> RecordSpawns(double seconds, double t0) {
    std::vector<double> times;
    // Starting from the present size times only new arrivals. Indexing works because dead entries
    // stay in the list.
    size_t seen = EnemyWeaveCtrl::_enemyList.size();
    // Rounded, because a quotient such as 12.45 / 0.05 may come out just under 249 and truncation
    // would lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / 0.05));
    for (int i = 0; i < frames; ++i) {
      app.Step(0.05f);
      for (; seen < EnemyWeaveCtrl::_enemyList.size(); ++seen) times.push_back(Time::time() - t0);
    }
    return times;
  }

  // The 0.5 step matches BuildTimelineScene: Schedule(5.0, 6) runs from 5.0 to 7.5.
  static std::vector<double> Schedule(double from, int count) {
    std::vector<double> t;
    for (int i = 0; i < count; ++i) t.push_back(from + 0.5 * i);
    return t;
  }

  static void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected) {
    // ASSERT_EQ leaves only this helper on a mismatch, which keeps the loop from reading past the
    // shorter vector; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3) << "enemy " << i + 1;
  }
};

TEST_F(EnemyWeaveCtrlTest, SendsEachWaveAtItsIntervalWithAPauseBetween) {
  BuildTimelineScene();
  const double t0 = Time::time();
  StartCrashWaves();

  // The interval is also waited after a wave's last enemy. Wave 1 sends at 1.0 to 2.5 and ends at
  // 3.0; 2 s later wave 2 starts at 5.0 and ends at 8.0; wave 3 runs from 10.0 to 12.5.
  std::vector<double> expected = Schedule(1.0, 4);
  for (double t : Schedule(5.0, 6)) expected.push_back(t);
  for (double t : Schedule(10.0, 5)) expected.push_back(t);
  ExpectTimes(RecordSpawns(12.45, t0), expected);
  EXPECT_EQ(spawner->enemyWeaveCount, 1);
  app.Step(0.05f);
  EXPECT_EQ(spawner->enemyWeaveCount, 0);  // 12.5 s
  EXPECT_EQ(spawner->curWaveCount, 4);
  // The pause between waves follows the last wave too, so the schedule ends at 12.5 + 2 = 14.5 s.
  RecordSpawns(1.95, t0);
  EXPECT_TRUE(spawner->Sw.running());
  app.Step(0.05f);
  EXPECT_FALSE(spawner->Sw.running());  // 14.5 s
  EXPECT_EQ(EnemyWeaveCtrl::_enemyList.size(), 15u);
}

TEST_F(EnemyWeaveCtrlTest, StartingAgainRestartsFromTheFirstWave) {
  BuildTimelineScene();
  StartCrashWaves();
  // Wave 2 began at 5.0 s, so the restart comes in the middle of it.
  RecordSpawns(5.2, 0);
  EXPECT_EQ(spawner->curWaveCount, 2);

  const double t0 = Time::time();
  spawner->StartEnemyWeave();
  EXPECT_EQ(spawner->curWaveCount, 1);
  EXPECT_EQ(spawner->enemyWeaveCount, 3);
  std::vector<double> expected = Schedule(1.0, 4);
  for (double t : Schedule(5.0, 6)) expected.push_back(t);
  for (double t : Schedule(10.0, 5)) expected.push_back(t);
  // Sixteen seconds outlast the whole 14.5 s schedule, so enemies left over from the first run
  // would show up as extra times.
  ExpectTimes(RecordSpawns(16, t0), expected);
}

class WaveBoundaryTest : public EnemyWeaveCtrlTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WaveBoundaryTest, StopsAtTheNextWaveBoundaryNotMidWave) {
  const bool disable = GetParam();
  BuildTimelineScene();
  StartCrashWaves();
  RecordSpawns(1.6, 0);  // two enemies of the first wave are out
  ASSERT_EQ(EnemyWeaveCtrl::_enemyList.size(), 2u);
  if (disable) {
    spawner->SetEnabled(false);
  } else {
    game->gameIsActive = false;
  }
  // Long enough for waves 2 and 3 to have come. Only the current wave is completed, to 4 enemies,
  // and the count drops from 3 to 2.
  RecordSpawns(12, 0);
  EXPECT_EQ(EnemyWeaveCtrl::_enemyList.size(), 4u);
  EXPECT_EQ(spawner->enemyWeaveCount, 2);
  EXPECT_FALSE(spawner->Sw.running());
}

INSTANTIATE_TEST_SUITE_P(Ends, WaveBoundaryTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Disabled" : "BattleOver"; });

TEST_F(EnemyWeaveCtrlTest, StopEnemyWeaveLeavesSentEnemiesFlying) {
  BuildTimelineScene();
  StartCrashWaves();
  RecordSpawns(1.6, 0);
  // Unlike a disabled spawner or a finished battle, this cuts the wave at once: the list stays at
  // 2 instead of reaching 4.
  spawner->StopEnemyWeave();
  RecordSpawns(12, 0);
  EXPECT_FALSE(spawner->Sw.running());
  ASSERT_EQ(EnemyWeaveCtrl::_enemyList.size(), 2u);
  EXPECT_TRUE(EnemyWeaveCtrl::_enemyList[0]);
}

TEST_F(EnemyWeaveCtrlTest, CopiesCarryTheWavesHealthSpeedAndGlowColour) {
  BuildScene();
  StartCrashWaves();
  Frames(1);  // a start wait of 0 still lets one frame pass
  ASSERT_EQ(EnemyWeaveCtrl::_enemyList.size(), 1u);
  SceneObject* copy = EnemyWeaveCtrl::_enemyList[0].get();
  ASSERT_TRUE(copy);
  // Gate 3, wave 1: health 3, speed 4, red.
  EXPECT_EQ(copy->GetComponent<Enemy>()->health, 3);
  EXPECT_FLOAT_EQ(copy->GetComponent<Done_Mover>()->speed, 4.0f);
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->material().GetColor("_EmissionColor"), Color::red());
  EXPECT_EQ(copy->Find("Glow")->GetComponent<MeshRenderer>()->material().GetColor("_Emission"), Color::red());
  // The colour belongs to the copy's material and must not leak into the template's.
  EXPECT_FALSE(spawner->hazards[0]->GetComponent<MeshRenderer>()->material().HasProperty("_EmissionColor"));
  const Vector3 down = copy->transform()->forward();
  EXPECT_NEAR(down.x, 0, 1e-5);
  EXPECT_NEAR(down.y, -1, 1e-5);
  EXPECT_NEAR(copy->transform()->position().z, 0, 1e-5);

  // The template itself was written before the copy.
  SceneObject* tmpl = nullptr;
  // The hazard is drawn at random, so the copy's template has to be found by name.
  for (const auto& h : spawner->hazards)
    if (copy->name() == h->name() + "(Clone)") tmpl = h.get();
  ASSERT_TRUE(tmpl);
  EXPECT_EQ(tmpl->GetComponent<Enemy>()->health, 3);
  EXPECT_FLOAT_EQ(tmpl->GetComponent<Done_Mover>()->speed, 4.0f);

  // When it starts, the copy falls straight down at the wave's speed.
  Frames(1);
  const Vector2 v = copy->GetComponent<Rigidbody2D>()->velocity();
  EXPECT_NEAR(v.x, 0, 1e-5);
  EXPECT_NEAR(v.y, -4.0f, 1e-5);
}

// Tally of one large wave, used to judge the random choice of enemy kind and spawn row.
struct Mix {
  int ordinary0 = 0, ordinary1 = 0, heavy = 0;
  std::map<int, int> rows;  // spawn y -> enemies
};

class HeavyShareTest : public EnemyWeaveCtrlTest, public ::testing::WithParamInterface<int> {
 protected:
  static constexpr int kEnemies = 400;

  // One wave of kEnemies still enemies of health 7, one a frame, at `gate`.
  Mix SendAt(int gate) {
    // The stored gate selects the record that BuildScene reads, so both are written before the
    // scene is built.
    RW::ConfigMgr->ConfigList[0].curLevelGate = gate;
    EnemyCrashConfig& r = CrashRecord(gate);
    r.enemyCrashWaveNum = 1;
    r.enemyCrashAmountsPerWeave = {kEnemies};
    r.enemyCrashSpawnWait = {0};
    r.health = {7};
    // Speed 0 keeps enemies where they appeared, so their spawn positions can still be read after
    // the whole wave is out.
    r.speed = {0};
    r.colorList = {Color::white()};
    BuildScene();
    StartCrashWaves();
    // With no interval one enemy leaves per frame; the extra frames cover the start.
    Frames(kEnemies + 5);

    Mix mix;
    EXPECT_EQ(EnemyWeaveCtrl::_enemyList.size(), static_cast<size_t>(kEnemies));
    for (const auto& ref : EnemyWeaveCtrl::_enemyList) {
      SceneObject* e = ref.get();
      if (!e) continue;
      const Vector3 p = e->transform()->position();
      const int health = e->GetComponent<Enemy>()->health;
      if (e->name() == "Heavy(Clone)") {
        ++mix.heavy;
        // Heavy enemies get twice the wave's health, 2 x 7 = 14, and a narrower spread across x.
        EXPECT_EQ(health, 14);
        EXPECT_LE(std::fabs(p.x), 2.5f);
      } else {
        (e->name() == "Crash0(Clone)" ? mix.ordinary0 : mix.ordinary1)++;
        EXPECT_EQ(health, 7);
        EXPECT_LE(std::fabs(p.x), 4.0f);
      }
      ++mix.rows[static_cast<int>(p.y)];
      EXPECT_EQ(p.y, std::floor(p.y));
    }
    return mix;
  }
};

TEST_P(HeavyShareTest, HeavyEnemiesOnlyFromGateSixAboutThreeInTen) {
  const int gate = GetParam();
  const Mix mix = SendAt(gate);
  if (gate < 6) {
    EXPECT_EQ(mix.heavy, 0);
  } else {
    // About 120 of 400 are expected; the bounds of 88 and 152 leave room for chance.
    EXPECT_GT(mix.heavy, kEnemies * 22 / 100);
    EXPECT_LT(mix.heavy, kEnemies * 38 / 100);
  }
  EXPECT_GT(mix.ordinary0, 0);
  EXPECT_GT(mix.ordinary1, 0);
  // spawnValues.y 10.7: rows 10 to 13, equally likely.
  ASSERT_EQ(mix.rows.size(), 4u);
  for (const auto& [y, n] : mix.rows) {
    EXPECT_GE(y, 10);
    EXPECT_LE(y, 13);
    // An even share is 100 per row, accepted from 66 to 134.
    EXPECT_GT(n, kEnemies / 4 - 35) << "row " << y;
    EXPECT_LT(n, kEnemies / 4 + 35) << "row " << y;
  }
}

INSTANTIATE_TEST_SUITE_P(Gates, HeavyShareTest, ::testing::Values(5, 6));

TEST_F(EnemyWeaveCtrlTest, ConfigurationReadsTheStoredOrTheGivenGate) {
  BuildScene();
  EXPECT_EQ(spawner->enemyWeaveNum, 3);
  EXPECT_EQ(spawner->GetEnemyAmountsCurLevelGate(), 30);
  EXPECT_EQ(spawner->healthArray, (std::vector<int>{3, 6, 9}));
  EXPECT_EQ(spawner->speedArray, (std::vector<float>{4, 5, 6}));
  EXPECT_EQ(spawner->colorArray, (std::vector<Color>{Color::red(), Color::green(), Color::blue()}));
  EXPECT_EQ(spawner->spawnWaitArray, (std::vector<float>{0.1f, 0.1f, 0.1f}));
  EXPECT_FLOAT_EQ(spawner->waveWait, 1.0f);

  CrashRecord(8).enemyCrashWaveNum = 2;
  CrashRecord(8).enemyCrashAmountsPerWeave = {7, 8};
  CrashRecord(8).enemyCrashWaveWait = 4;
  spawner->ConfigInitEndless(8);
  EXPECT_EQ(spawner->enemyWeaveNum, 2);
  EXPECT_EQ(spawner->hazardCountArray, (std::vector<int>{7, 8}));
  // Stored health is gate times wave number: 3, 6, 9 at gate 3, and 8, 16 for the two waves asked
  // of gate 8.
  EXPECT_EQ(spawner->healthArray, (std::vector<int>{8, 16}));
  EXPECT_FLOAT_EQ(spawner->waveWait, 4.0f);
}

TEST_F(EnemyWeaveCtrlTest, InconsistentCrashDocumentKeepsTheArraysAndSendsNothing) {
  BuildScene();
  CrashRecord(3).enemyCrashWaveNum = 4;  // the lists hold three waves
  spawner->ConfigInit();
  // The refused record is marked by -1. The arrays still hold their earlier values, so it is not
  // empty arrays that keep the spawner idle.
  EXPECT_EQ(spawner->enemyWeaveNum, -1);
  EXPECT_EQ(spawner->hazardCountArray, (std::vector<int>{10, 10, 10}));
  EXPECT_EQ(spawner->GetEnemyAmountsCurLevelGate(), 0);

  StartCrashWaves();
  Frames(300);
  EXPECT_TRUE(EnemyWeaveCtrl::_enemyList.empty());
  EXPECT_FALSE(spawner->Sw.running());
}

}  // namespace
}  // namespace ng::test
