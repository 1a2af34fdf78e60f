/*
 * Takes a copy of the wave's enemy, telling FollowThePath whether it is pooled, and lists it only
 * when one was obtained.
 */
#include "levels/wave.h"

#include "combat/enemy.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/follow_the_path.h"

namespace ng {

SceneObject* Wave::TakeCopy() {
  const Enemy* tmplEnemy = enemy ? enemy->GetComponent<Enemy>() : nullptr;
  SceneObject* copy = FollowThePath::TakeCopy(enemy.get(), tmplEnemy && tmplEnemy->isPooled);
  if (copy) EnemyWeaveCtrl::_enemyList.push_back(copy);
  return copy;
}

}  // namespace ng
