/*
 * Scans the battle's enemy list once, keeping the nearest enemy that passes the filters. Empty
 * entries and inactive enemies are skipped, so callers need not tidy the list first.
 */
#include "combat/enemy_search.h"

#include <cmath>

#include "levels/enemy_weave_ctrl.h"

namespace ng {

namespace {

constexpr float kBandHalfWidth = 4.5f;  // the screen's half-width

}  // namespace

NearestEnemy FindNearestEnemy(Vector3 from, const EnemySearch& search,
                              const std::function<void(SceneObject*, float)>& nearer) {
  NearestEnemy nearest{nullptr, search.limit};
  for (const Ref<SceneObject>& entry : EnemyWeaveCtrl::_enemyList) {
    SceneObject* enemy = entry.get();
    if (!enemy || !enemy->activeInHierarchy()) continue;
    const Vector3 p = enemy->transform()->position();
    if (search.onScreen && !(std::fabs(p.x) < kBandHalfWidth)) continue;
    const float d = SqrDistanceXY(p, from);
    if (search.skipSameSpot && !(d > 0)) continue;
    // Starts from the limit and needs a strictly smaller distance, so ties keep the earlier enemy.
    // With limit 30 and distances 12, 20 and 9, `nearer` gets 12 and 9.
    if (!(d < nearest.sqrDistance)) continue;
    nearest = {enemy, d};
    if (nearer) nearer(enemy, d);
  }
  return nearest;
}

}  // namespace ng
