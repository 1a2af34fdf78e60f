/*
 * Copies a gate's settings into shared templates, launches delayed copies of them and judges the
 * gate by the kill and escape counters kept in EnemyWeaveCtrl. Configuration has to come before
 * StartCreateEnemyWave, which reads the slots it filled, and Start has to have sized the routine
 * array. FixedUpdate compares the counters with the gate's crash and dance enemies together. It
 * ends in a win, in LoseGate or, in Endless mode, in GetOneRandomLevelGate, which configures and
 * starts another gate.
 */
#include "levels/level_controller.h"

#include <string>

#include "combat/enemy.h"
#include "combat/player.h"
#include "data/config_data_reader_writer.h"
#include "data/stored_keys.h"
#include "flow/battle_state.h"
#include "flow/game_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/wave.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/text.h"

namespace ng {

namespace {

using RW = ConfigDataReaderWriter;

// The Wave of a template slot, or nullptr.
Wave* WaveOf(const Ref<SceneObject>& wave) { return wave ? wave->GetComponent<Wave>() : nullptr; }

}  // namespace

void LevelController::Awake() { instance.Claim(this); }

void LevelController::Start() {
  mainCamera = Camera::main();
  // One empty handle per slot; StartCreateEnemyWave refuses waves beyond this size, so slots added
  // later cannot be started.
  SwArray.assign(enemyWaves.size(), RoutineHandle{});
}

void LevelController::ConfigInit() {
  CurLevelGate = RW::ReadCurLevelGate();
  SetWaveByType(-1);
}

void LevelController::ConfigInitEndless(int idx) {
  CurLevelGate = idx;
  SetWaveByType(idx);
}

void LevelController::SetWaveByType(int idx) {
  const bool stored = idx == -1;
  const int n = stored ? RW::GetEnemyDanceWaves() : RW::GetEnemyDanceWaves(idx);
  // A negative count leaves the slots and templates as they were.
  if (n < 0) return;
  Log::Info("本关舞动敌机波数 ： " + std::to_string(n));
  EnemyWeaveCtrl* spawner = EnemyWeaveCtrl::Instance();
  if (!spawner) {
    Log::Error("LevelController: no EnemyWeaveCtrl holds the dance templates");
    return;
  }
  for (int w = 0; w < n; ++w) {
    if (w >= static_cast<int>(enemyWaves.size())) {
      Log::Error("LevelController: more dance waves than enemyWaves slots");
      return;
    }
    EnemyWaves& slot = enemyWaves[w];
    slot.wavePathType = stored ? RW::GetWavePathType(w) : RW::GetWavePathType(idx, w);
    const int path = static_cast<int>(slot.wavePathType);
    slot.wave = path >= 0 && path < static_cast<int>(spawner->waveOne2Nine.size()) ? spawner->waveOne2Nine[path]
                                                                                  : Ref<SceneObject>();
    slot.timeToStart = stored ? RW::GetEnemyDanceTimeToStart(w) : RW::GetEnemyDanceTimeToStart(idx, w);
    Wave* wave = WaveOf(slot.wave);
    if (!wave) {
      Log::Error("LevelController: no dance-wave template for path " + std::to_string(path));
      continue;
    }
    const int kind = stored ? RW::GetEnemyDanceType(w) : RW::GetEnemyDanceType(idx, w);
    // A kind out of range keeps the enemy the template already had, and the health and damage
    // below then go to that one.
    if (kind >= 0 && kind < static_cast<int>(spawner->enemyType.size())) wave->enemy = spawner->enemyType[kind];
    Enemy* enemy = wave->enemy ? wave->enemy->GetComponent<Enemy>() : nullptr;
    if (!enemy) continue;
    enemy->health = stored ? RW::GetEnemyDanceHealth(w) : RW::GetEnemyDanceHealth(idx, w);
    enemy->SetProjectileDamage(stored ? RW::GetEnemyDanceDamage(w) : RW::GetEnemyDanceDamage(idx, w));
  }
}

void LevelController::StartCreateEnemyWave(int idx) {
  const int n = idx == -1 ? RW::GetEnemyDanceWaves() : RW::GetEnemyDanceWaves(idx);
  if (n <= 0) return;
  for (int w = 0; w < n; ++w) {
    if (w >= static_cast<int>(enemyWaves.size()) || w >= static_cast<int>(SwArray.size())) {
      Log::Error("LevelController: more dance waves than enemyWaves slots");
      return;
    }
    // A launch still waiting out its delay is stopped first, or a restart would send the wave
    // twice.
    if (SwArray[w].running()) StopRoutine(SwArray[w]);
    SwArray[w] = RoutineHandle{};
    EnemyWaves& slot = enemyWaves[w];
    Wave* wave = WaveOf(slot.wave);
    if (!wave) continue;
    // Counts and speeds always come from the stored gate, also in Endless mode.
    const int count = RW::GetEnemyDancePerWave(w);
    const float speed = RW::GetEnemyDanceWaveSpeed(w);
    // A negative count leaves the template alone but still reaches the copy, whose sending loop
    // then sends nothing.
    if (count >= 0) {
      wave->count = count;
      wave->speed = speed;
    }
    Log::Info("第" + std::to_string(w + 1) + "波 舞动敌机数量 ： " + std::to_string(wave->count));
    SwArray[w] = StartRoutine(CreateEnemyWave(slot.timeToStart, slot.wave, count, speed));
  }
}

// The wave reference is taken by value because the routine outlives the call that started it.
Routine LevelController::CreateEnemyWave(float delay, Ref<SceneObject> wave, int count, float speed) {
  if (delay != 0) co_await Wait(delay);
  // Checked after the wait, since the craft or the gate may have gone during the delay.
  if (!Player::instance || !GateIsActive() || !wave) co_return;
  SceneObject* copy = Instantiate(wave.get());
  if (Wave* flying = copy ? copy->GetComponent<Wave>() : nullptr) {
    flying->count = count;
    flying->speed = speed;
  }
  Log::Info("舞动Wave : " + wave->name());
}

void LevelController::FixedUpdate() {
  GameController* game = GameController::instance.get();
  EnemyWeaveCtrl* spawner = EnemyWeaveCtrl::Instance();
  if (!game || !game->gameIsActive || !spawner) return;

  int crash = spawner->GetEnemyAmountsCurLevelGate();
  // With no per-wave counts loaded, the total is estimated from the current wave: 8 enemies in 5
  // waves give 40.
  if (crash <= 0) {
    NG_LOG(Info, "vNum <= 0");
    crash = spawner->hazardCount * spawner->enemyWeaveNum;
  }
  const int total = crash + RW::GetEnemyDanceCurLevelGate();
  int& kills = EnemyWeaveCtrl::PlayerKillCount;
  int& escapes = EnemyWeaveCtrl::SelfDestroyCount;

  if (game->gameType == GameType::Endless) {
    // The next gate is drawn only once all crash waves are sent. With a total of 40, 38 kills and
    // 2 escapes move on, provided DestroyCountEndless is at most 3; above that the step goes on to
    // the loss below. A gate with all 40 killed moves on before that limit is tested.
    if (spawner->enemyWeaveCount <= 0) {
      if (kills >= total) {
        Log::Error("无尽测试1");
        GetOneRandomLevelGate();
        return;
      }
      if (EnemyWeaveCtrl::DestroyCountEndless <= 3 && escapes + kills >= total) {
        Log::Error("无尽测试2");
        GetOneRandomLevelGate();
        return;
      }
    }
    if (EnemyWeaveCtrl::DestroyCountEndless > 3) {
      if (game->passCountText) game->passCountText->text = GameController::Passed + ":" + std::to_string(4) + "/3";
      LoseGate();
      return;
    }
  }

  // The slack lowers the kills needed. With a total of 40 and a slack of 3, 37 kills win; 36 kills
  // and 4 escapes lose once no wave is left to send, while 36 kills and 3 escapes still wait for
  // the last enemy.
  const int slack = GameController::spNum;
  if (kills < total - slack) {
    if (spawner->enemyWeaveCount > 0 || escapes + kills < total) return;
    Log::Info("失败：" + std::to_string(slack));
    LoseGate();
    return;
  }

  Log::Info("spnum---" + std::to_string(slack));
  GameController::spNum = 0;
  Log::Info("胜利");
  Log::Info("EnemyWeaveCtrl.Instance.enemyWeaveNum: " + std::to_string(spawner->enemyWeaveNum));
  // Cleared before GameWin so that the same kills cannot count towards another win.
  kills = 0;
  escapes = 0;
  spawner->enemyWeaveCount += 1;
  // First true at gate 10.
  if (CurLevelGate > 9) StoredSettings::SetInt(StoredKeys::kUnlock, 1);
  if (CurLevelGate >= RW::ReadLevelGateLimt()) {
    Log::Info("通关啦！！！");
    spawner->StopEnemyWeave();
  }
  game->GameWin();
}

void LevelController::LoseGate() {
  EnemyWeaveCtrl::SelfDestroyCount = 0;
  EnemyWeaveCtrl::PlayerKillCount = 0;
  randomCount4Endless = 9;
  if (Player* craft = Player::instance.get()) craft->Destruction();
}

void LevelController::GetOneRandomLevelGate() {
  EnemyWeaveCtrl::PlayerKillCount = 0;
  EnemyWeaveCtrl::SelfDestroyCount = 0;
  const int r = randomCount4Endless;
  // The upper bound is exclusive: a bound of 1 draws gates 1 to 5, the next draw 2 to 6. After the
  // draw at 16, which gives 16 to 20, the bound returns to 9.
  const int idx = Random::Range(r, r + 5);
  Log::Error("--- idx ---" + std::to_string(idx));
  randomCount4Endless = r < 16 ? r + 1 : 9;
  ConfigInitEndless(idx);
  EnemyWeaveCtrl* spawner = EnemyWeaveCtrl::Instance();
  if (spawner) spawner->ConfigInitEndless(idx);
  // The new gate is configured in either case, but its waves start only while the gate is active.
  if (GateIsActive()) {
    if (spawner) spawner->StartEnemyWeave();
    StartCreateEnemyWave(-1);
  }
}

}  // namespace ng
