#include "combat/player_light_link.h"

#include <cmath>
#include <string>

#include "combat/combat_tally.h"
#include "combat/enemy.h"
#include "combat/light_link_power.h"
#include "combat/lightning_1.h"
#include "combat/player.h"
#include "combat/weapon.h"
#include "data/config_records.h"
#include "flow/game_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

constexpr float kBandHalfWidth = 4.5f;  // the screen's half-width
constexpr float kSearchLimit = 30.0f;   // squared distance
constexpr float kSearchInterval = 0.2f;
constexpr float kHitDelay = 0.5f;

bool BattleGoesOn() {
  Player* craft = Player::instance.get();
  GameController* game = GameController::instance.get();
  return craft && game && craft->gameObject()->activeInHierarchy() && game->gameIsActive;
}

float SqrDistanceXY(Vector3 a, Vector3 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

}  // namespace

void PlayerLightLink::Start() { hasStart = true; }

// The first activation comes before Start: a link searches only once it is
// switched on again.
void PlayerLightLink::OnEnable() {
  if (hasStart) StartRoutine(GetTheEnemyNearbyCor());
}

bool PlayerLightLink::IsFirstLink() const {
  SceneObject* parent = gameObject()->parent();
  const LightLinkPower* chain = parent ? parent->GetComponent<LightLinkPower>() : nullptr;
  return chain && !chain->links.empty() && chain->links[0] == gameObject();
}

void PlayerLightLink::PointLineAt(SceneObject* end) {
  SceneObject* content = gameObject()->Find("Content");
  auto* line = content ? content->GetComponent<Lightning_1>() : nullptr;
  if (line) line->m_End = end ? end->transform() : nullptr;
}

void PlayerLightLink::SearchNearest(Vector3 from) {
  float nearest = kSearchLimit;
  for (const Ref<SceneObject>& entry : EnemyWeaveCtrl::_enemyList) {
    SceneObject* enemy = entry.get();
    if (!enemy || !enemy->activeInHierarchy()) continue;
    const Vector3 p = enemy->transform()->position();
    if (!(std::fabs(p.x) < kBandHalfWidth)) continue;
    const float d = SqrDistanceXY(from, p);
    if (!(d > 0 && d < nearest)) continue;
    nearest = d;
    if (d < powerDistance) {
      endTarget = enemy;
      shootTimer = 0;
      NG_LOG(Info, "---endTarget---" + enemy->name());
    } else {
      endTarget = nullptr;
    }
  }
}

Routine PlayerLightLink::GetTheEnemyNearbyCor() {
  Log::Info("start GetTheEnemyNearbyCor");
  while (BattleGoesOn()) {
    co_await Wait(kSearchInterval);
    NG_LOG(Info, "in  GetTheEnemyNearbyCor");
    SceneObject* start = lightLinkVfx.startPoint.get();
    if (start) SearchNearest(start->transform()->position());
    if (start && endTarget && endTarget->activeInHierarchy()) {
      shootTimer += Time::deltaTime();
      if (SqrDistanceXY(start->transform()->position(), endTarget->transform()->position()) < powerDistance) {
        PointLineAt(endTarget.get());
        co_await Wait(kHitDelay);
        SceneObject* parent = gameObject()->parent();
        if (const Weapon* weapon = parent ? parent->GetComponent<Weapon>() : nullptr) damage = weapon->damage;
        Enemy* enemy = endTarget ? endTarget->GetComponent<Enemy>() : nullptr;
        if (IsFirstLink() && enemy && enemy->health > 0) {
          CombatTally::Scope scope(static_cast<int>(WeaponType::LightLink));
          enemy->GetDamage(damage);
          NG_LOG(Info, "-- light damage---" + std::to_string(damage));
        }
      }
    } else {
      shootTimer = 0;
      endTarget = nullptr;
      PointLineAt(start);
    }
  }
}

}  // namespace ng
