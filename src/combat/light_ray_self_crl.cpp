/*
 * Runs a live arc: each frame it damages the enemy at its far end, then checks the reach and
 * redraws the line. LightRay fills in the end points and the start flag before switching it on.
 * The arc switches itself off when the enemy dies, an end is missing or the distance grows too
 * large, and is then free for a new target.
 */
#include "combat/light_ray_self_crl.h"

#include "combat/combat_tally.h"
#include "combat/enemy.h"
#include "combat/enemy_search.h"
#include "combat/weapon.h"
#include "data/config_records.h"
#include "platform/render/line_renderer.h"

namespace ng {

namespace {

constexpr float kHitFrequency = 0.5f;  // seconds between two hits on the target

Transform* ChildTransform(const SceneObject& arc, const char* name) {
  SceneObject* child = arc.Find(name);
  return child ? child->transform() : nullptr;
}

}  // namespace

void LightRaySelfCrl::OnEnable() {
  // Only looks up the arc's own end markers; `transforms` keeps the target that was set before
  // activation.
  startPos = ChildTransform(*gameObject(), "StartPos");
  endPos = ChildTransform(*gameObject(), "EndPos");
}

void LightRaySelfCrl::Update() {
  Transform* end = transforms[1].get();
  Enemy* enemy = end ? end->GetComponent<Enemy>() : nullptr;
  if (isStart && enemy && enemy->health > 0) {
    SceneObject* parent = gameObject()->parent();
    const Weapon* weapon = parent ? parent->GetComponentInParent<Weapon>() : nullptr;
    if (weapon) {
      // Books the damage for the light link; the scope ends right after the call.
      CombatTally::Scope scope(static_cast<int>(WeaponType::LightLink));
      // Called every frame; the enemy itself accepts a hit only every half second. A killing hit
      // clears transforms[1], which the check below then catches.
      enemy->GetIndestructibleDamage(kHitFrequency, weapon->damage, gameObject());
    }
  } else if (enemy && enemy->health <= 0) {
    transforms[1] = endPos;
    isStart = false;
    gameObject()->SetActive(false);
  }
  if (isStart) {
    Transform* a = transforms[0].get();
    Transform* b = transforms[1].get();
    // Both sides are squared: with powerDis 15, ends 4 units apart give 16 and break the arc.
    if (!a || !b || SqrDistanceXY(a->position(), b->position()) > powerDis) {
      ResetAndSwitchOff();
      return;
    }
    // The arc is drawn as a stroke between its end points when it has one.
    if (auto* line = GetComponent<LineRenderer>()) line->SetPositions({a->position(), b->position()});
  }
}

void LightRaySelfCrl::ResetAndSwitchOff() {
  // Going back to its own markers drops the hold on the enemy.
  transforms = {startPos, endPos};
  isStart = false;
  gameObject()->SetActive(false);
}

}  // namespace ng
