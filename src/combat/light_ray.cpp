/*
 * Looks for an enemy every 0.1 seconds while the battle goes on and starts the arc on the nearest
 * one in reach. The arc then damages and lets go of its target by itself, so this class only sets
 * it up and switches it on. Each activation restarts the search.
 */
#include "combat/light_ray.h"

#include "combat/combat_tally.h"
#include "combat/enemy.h"
#include "combat/enemy_search.h"
#include "combat/light_ray_self_crl.h"
#include "data/config_records.h"
#include "flow/battle_state.h"
#include "platform/core/log.h"

namespace ng {

namespace {

constexpr float kSearchLimit = 30.0f;   // squared distance
constexpr float kSearchInterval = 0.1f;

}  // namespace

void LightRay::OnEnable() { GetTheEnemyNearbyAndShoot(); }

void LightRay::GetTheEnemyNearbyAndShoot() { RestartRoutine(gs, GetTheEnemyNearbyCor()); }

Routine LightRay::GetTheEnemyNearbyCor() {
  Log::Info("light ray GetTheEnemyNearbyCor");
  while (BattleGoesOn()) {
    // No target is held during the wait; each round searches afresh.
    target = nullptr;
    co_await Wait(kSearchInterval);
    NG_LOG(Info, "in  GetTheEnemyNearbyCor");
    target = NearestInReach();
    RayShoot(target.get());
  }
  isShoot = true;
}

SceneObject* LightRay::NearestInReach() const {
  const NearestEnemy nearest = FindNearestEnemy(transform()->position(), {.limit = kSearchLimit, .onScreen = true});
  // The smaller limit decides: with powerDistance 15 the reach is about 3.9 units, and values
  // above 30 add nothing.
  return nearest.enemy && nearest.sqrDistance < powerDistance ? nearest.enemy : nullptr;
}

void LightRay::RayShoot(SceneObject* shootTarget) {
  if (!shootTarget || !shootTarget->GetComponent<Enemy>() || !shootTarget->activeInHierarchy()) return;
  // An arc that is already on keeps its target, even if another enemy is now nearer.
  if (!lightRay || lightRay->activeSelf()) return;
  auto* arc = lightRay->GetComponent<LightRaySelfCrl>();
  if (!arc) arc = lightRay->AddComponent<LightRaySelfCrl>();
  // Everything is filled in before the arc is switched on, so its first Update finds its end
  // points and reach.
  arc->powerDis = powerDistance;
  arc->transforms = {transform(), shootTarget->transform()};
  arc->isStart = true;
  CombatTally::RecordShot(static_cast<int>(WeaponType::LightLink));
  lightRay->SetActive(true);
}

}  // namespace ng
