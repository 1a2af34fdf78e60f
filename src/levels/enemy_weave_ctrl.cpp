/*
 * Sends a gate's crash enemies in waves. Configure loads counts, delays, speeds, colours and
 * health into parallel arrays with one entry per wave, so it must run before StartEnemyWeave. The
 * routine started there copies one wave's entries into the current fields, and SpawnOne reads
 * those fields for each enemy it creates and lists.
 */
#include "levels/enemy_weave_ctrl.h"

#include <numeric>
#include <string>

#include "combat/enemy.h"
#include "data/config_data_reader_writer.h"
#include "flow/battle_state.h"
#include "levels/done_mover.h"
#include "levels/level_controller.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/render/mesh_renderer.h"

namespace ng {

namespace {

using RW = ConfigDataReaderWriter;

// Points the crash enemy's forward axis down the screen.
const Vector3 kSpawnEuler{90, -180, 0};
// The heavy enemy appears from this gate on, for draws 0..2 of 0..9.
constexpr int kHeavyFromGate = 6;
constexpr int kHeavyDrawsBelow = 3;
constexpr float kHeavyHalfWidth = 2.5f;

}  // namespace

void EnemyWeaveCtrl::Awake() { _instance.Claim(this); }

void EnemyWeaveCtrl::ConfigInit() { Configure(-1); }

void EnemyWeaveCtrl::ConfigInitEndless(int idx) { Configure(idx); }

// An index of -1 reads through the getters without a gate index; other values are passed on to the
// indexed ones.
void EnemyWeaveCtrl::Configure(int idx) {
  const bool stored = idx == -1;
  enemyWeaveNum = stored ? RW::GetEnemyCrashWeaves() : RW::GetEnemyCrashWeavesByLevelGate(idx);
  // The arrays keep their earlier contents here, but the negative count stops both the spawning
  // and the enemy total from using them.
  if (enemyWeaveNum < 0) return;
  Log::Info("本关直冲敌机波数 ： " + std::to_string(enemyWeaveNum));
  const int n = enemyWeaveNum;
  hazardCountArray.assign(n, 0);
  spawnWaitArray.assign(n, 0);
  speedArray.assign(n, 0);
  colorArray.assign(n, Color::clear());
  healthArray.assign(n, 0);
  for (int w = 0; w < n; ++w) {
    hazardCountArray[w] = stored ? RW::GetEnemyCrashAmountsPerWave(w) : RW::GetEnemyCrashAmountsPerWave(idx, w);
    spawnWaitArray[w] = stored ? RW::GetEnemyCrashSpawnWait(w) : RW::GetEnemyCrashSpawnWait(idx, w);
    speedArray[w] = stored ? RW::GetEnemySpeed(w) : RW::GetEnemySpeed(idx, w);
    colorArray[w] = stored ? RW::GetEnemyColor(w) : RW::GetEnemyColor(idx, w);
    healthArray[w] = stored ? RW::GetEnemyHealth(w) : RW::GetEnemyHealth(idx, w);
  }
  waveWait = stored ? RW::GetEnemyCrashWaveWait() : RW::GetEnemyCrashWaveWait(idx);
}

// Adds up the configured waves, not the enemies sent so far: waves of 3, 5 and 4 give 12 from the
// start.
int EnemyWeaveCtrl::GetEnemyAmountsCurLevelGate() const {
  if (enemyWeaveNum <= 0) return 0;
  return std::accumulate(hazardCountArray.begin(), hazardCountArray.end(), 0);
}

void EnemyWeaveCtrl::StartEnemyWeave() {
  // Stops a sequence that is still running, so two never spawn side by side or share the counters.
  if (Sw.running()) StopRoutine(Sw);
  enemyWeaveCount = enemyWeaveNum;
  curWaveCount = 1;
  Sw = StartRoutine(SpawnWaves());
}

// Ends further spawning only; enemies already sent are left alone.
void EnemyWeaveCtrl::StopEnemyWeave() {
  if (Sw.running()) StopRoutine(Sw);
  Sw = RoutineHandle{};
}

Routine EnemyWeaveCtrl::SpawnWaves() {
  co_await Wait(startWait);
  if (hazards.empty()) {
    Log::Error("EnemyWeaveCtrl: no crash enemy templates in hazards");
    co_return;
  }
  for (;;) {
    // A negative count (an inconsistent document) sends nothing.
    if (!enabled() || enemyWeaveCount <= 0 || !GateIsActive()) co_return;
    // The wave counter starts at 1 and the arrays at 0. Where an array has no entry for the wave,
    // the previous value stays in use.
    const size_t w = static_cast<size_t>(curWaveCount - 1);
    if (w < hazardCountArray.size()) {
      hazardCount = hazardCountArray[w];
      Log::Info("888888:  " + std::to_string(hazardCount));
    }
    if (w < spawnWaitArray.size()) spawnWait = spawnWaitArray[w];
    if (w < speedArray.size()) speed = speedArray[w];
    if (w < colorArray.size()) color = colorArray[w];
    if (w < healthArray.size()) health = healthArray[w];
    for (int i = 0; i < hazardCount; ++i) {
      SpawnOne();
      co_await Wait(spawnWait);
    }
    enemyWeaveCount -= 1;
    curWaveCount += 1;
    // Comes on top of the wait after the wave's last enemy: with 0.5 s between enemies and 4 s
    // between waves, the gap is 4.5 s.
    co_await Wait(waveWait);
  }
}

void EnemyWeaveCtrl::SpawnOne() {
  float x = Random::Range(-spawnValues.x, spawnValues.x);
  const int draw = Random::Range(0, 10);
  SceneObject* hazard = nullptr;
  int hazardHealth = health;
  if (draw >= kHeavyDrawsBelow || LevelController::CurLevelGate < kHeavyFromGate) {
    // The upper bound is exclusive, as in the draw above, so with 4 templates this picks index 0
    // to 2 and leaves the last one to the heavy branch.
    hazard = hazards[Random::Range(0, static_cast<int>(hazards.size()) - 1)].get();
  } else {
    hazard = hazards.back().get();
    x = Random::Range(-kHeavyHalfWidth, kHeavyHalfWidth);
    hazardHealth = 2 * health;
  }
  if (!hazard) return;
  // The template itself carries the wave's values into the copy.
  if (Enemy* enemy = hazard->GetComponent<Enemy>()) enemy->health = hazardHealth;
  if (Done_Mover* mover = hazard->GetComponent<Done_Mover>()) mover->speed = speed;
  // Whole numbers with an exclusive upper bound: a spawn height of 12 gives 12 to 15.
  const int y = Random::Range(static_cast<int>(spawnValues.y), static_cast<int>(spawnValues.y + 4));
  const Vector3 at{x, static_cast<float>(y), spawnValues.z};
  SceneObject* copy = Instantiate(hazard, at, Quaternion::Euler(kSpawnEuler));
  if (!copy) return;
  if (auto* body = copy->GetComponent<MeshRenderer>()) body->material().SetColor("_EmissionColor", color);
  if (SceneObject* glow = copy->Find("Glow")) {
    if (auto* shine = glow->GetComponent<MeshRenderer>()) shine->material().SetColor("_Emission", color);
  }
  _enemyList.emplace_back(copy);
}

}  // namespace ng
