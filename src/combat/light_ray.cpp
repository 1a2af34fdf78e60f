#include "combat/light_ray.h"

#include <cmath>

#include "combat/combat_tally.h"
#include "combat/enemy.h"
#include "combat/light_ray_self_crl.h"
#include "combat/player.h"
#include "data/config_records.h"
#include "flow/game_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "platform/core/log.h"

namespace ng {

namespace {

constexpr float kBandHalfWidth = 4.5f;  // the screen's half-width
constexpr float kSearchLimit = 30.0f;   // squared distance
constexpr float kSearchInterval = 0.1f;

bool BattleGoesOn() {
  Player* craft = Player::instance.get();
  GameController* game = GameController::instance.get();
  return craft && game && craft->gameObject()->activeInHierarchy() && game->gameIsActive;
}

}  // namespace

void LightRay::OnEnable() { GetTheEnemyNearbyAndShoot(); }

void LightRay::GetTheEnemyNearbyAndShoot() { RestartRoutine(gs, GetTheEnemyNearbyCor()); }

Routine LightRay::GetTheEnemyNearbyCor() {
  Log::Info("light ray GetTheEnemyNearbyCor");
  while (BattleGoesOn()) {
    target = nullptr;
    co_await Wait(kSearchInterval);
    NG_LOG(Info, "in  GetTheEnemyNearbyCor");
    target = NearestInReach();
    RayShoot(target.get());
  }
  isShoot = true;
}

SceneObject* LightRay::NearestInReach() const {
  const Vector3 own = transform()->position();
  float nearest = kSearchLimit;
  SceneObject* found = nullptr;
  for (const Ref<SceneObject>& entry : EnemyWeaveCtrl::_enemyList) {
    SceneObject* enemy = entry.get();
    if (!enemy || !enemy->activeInHierarchy()) continue;
    const Vector3 p = enemy->transform()->position();
    if (!(std::fabs(p.x) < kBandHalfWidth)) continue;
    const float d = (p.x - own.x) * (p.x - own.x) + (p.y - own.y) * (p.y - own.y);
    if (d < nearest) {
      nearest = d;
      found = d < powerDistance ? enemy : nullptr;
    }
  }
  return found;
}

void LightRay::RayShoot(SceneObject* shootTarget) {
  if (!shootTarget || !shootTarget->GetComponent<Enemy>() || !shootTarget->activeInHierarchy()) return;
  if (!lightRay || lightRay->activeSelf()) return;
  auto* arc = lightRay->GetComponent<LightRaySelfCrl>();
  if (!arc) arc = lightRay->AddComponent<LightRaySelfCrl>();
  arc->powerDis = powerDistance;
  arc->transforms = {transform(), shootTarget->transform()};
  arc->isStart = true;
  CombatTally::RecordShot(static_cast<int>(WeaponType::LightLink));
  lightRay->SetActive(true);
}

}  // namespace ng
