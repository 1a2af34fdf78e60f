#include "levels/wave.h"

#include "combat/enemy.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/follow_the_path.h"
#include "platform/core/objects.h"

namespace ng {

void Wave::Start() { StartRoutine(CreateEnemyWave()); }

Routine Wave::CreateEnemyWave() {
  for (;;) {
    for (int i = 0; i < count; ++i) {
      const Enemy* tmplEnemy = enemy ? enemy->GetComponent<Enemy>() : nullptr;
      SceneObject* copy = FollowThePath::TakeCopy(enemy.get(), tmplEnemy && tmplEnemy->isPooled);
      if (copy) {
        EnemyWeaveCtrl::_enemyList.push_back(copy);
        if (auto* follower = copy->GetComponent<FollowThePath>()) follower->Follow(pathPoints, speed, Loop);
        copy->SetActive(true);
      }
      co_await Wait(timeBetween);
    }
    if (!testMode) break;
    co_await Wait(3.0f);
  }
  if (!Loop) Destroy(gameObject());
}

}  // namespace ng
