/*
 * Puts the singletons, counters and other shared battle state back to their start values, so
 * nothing carries over from an earlier run.
 */
#include "levels/levels_statics.h"

#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"

namespace ng::levels {

void ResetStatics() {
  LevelController::instance.Reset();
  LevelController::CurLevelGate = 1;
  EnemyWeaveCtrl::_instance.Reset();
  // Only the references are dropped; no enemy is destroyed here.
  EnemyWeaveCtrl::_enemyList.clear();
  EnemyWeaveCtrl::SelfDestroyCount = 0;
  EnemyWeaveCtrl::PlayerKillCount = 0;
  EnemyWeaveCtrl::epShake = Tween();
  EnemyWeaveCtrl::killInEndless = 0;
  EnemyWeaveCtrl::DestroyCountEndless = 0;
}

}  // namespace ng::levels
