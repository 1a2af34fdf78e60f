/*
 * Runs a coroutine that looks for a target, aims the line effect at it and deals damage while the
 * battle goes on. SearchNearest leaves its result in endTarget, which the loop checks before
 * aiming and once more after the hit delay, since the target can vanish in between. PointLineAt
 * only hands over the end point; Lightning_1 redraws the line on its own timer. A link that is not
 * first in the parent's LightLinkPower aims without hitting.
 */
#include "combat/player_light_link.h"

#include <string>

#include "combat/combat_tally.h"
#include "combat/enemy.h"
#include "combat/enemy_search.h"
#include "combat/light_link_power.h"
#include "combat/lightning_1.h"
#include "combat/weapon.h"
#include "data/config_records.h"
#include "flow/battle_state.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

constexpr float kSearchLimit = 30.0f;   // squared distance
constexpr float kSearchInterval = 0.2f;
constexpr float kHitDelay = 0.5f;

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
  // Every nearer enemy on the way is taken in turn, as the links always did.
  const EnemySearch search{.limit = kSearchLimit, .onScreen = true, .skipSameSpot = true};
  FindNearestEnemy(from, search, [this](SceneObject* enemy, float d) {
    // Calls come with falling distances, so the last one decides: at a reach of 17, 25 and then 9
    // first clears endTarget and then sets it. With no call the old target stays, so the loop
    // measures it again.
    if (d < powerDistance) {
      endTarget = enemy;
      shootTimer = 0;
      NG_LOG(Info, "---endTarget---" + enemy->name());
    } else {
      endTarget = nullptr;
    }
  });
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
        // Read after the wait, so a damage change during the delay already counts. A round with a
        // target in reach takes 0.2 + 0.5 = 0.7 s.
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
      // The end goes onto the start point; when that is gone too, m_End becomes null and
      // Lightning_1 falls back to o_End.
      PointLineAt(start);
    }
  }
}

}  // namespace ng
