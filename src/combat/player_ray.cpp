/*
 * Damages tagged enemies while they stay inside the trigger, scaled by a shooter's current power.
 * The object's name decides which shooter sets the beam layers and which id the tally gets, while
 * the enemy's tag decides whose power scales the damage. Power is read at each contact, but the
 * layers follow only when UpdateVfx runs.
 */
#include "combat/player_ray.h"

#include <string>

#include "combat/combat_tally.h"
#include "combat/enemy.h"
#include "combat/player_shooting.h"
#include "combat/weapon_shooting.h"
#include "data/config_records.h"
#include "platform/physics/collider_2d.h"

namespace ng {

namespace {

// A shooter that is gone fires at the base power.
int CraftGunsPower() { return PlayerShooting::instance ? PlayerShooting::instance->weaponPower : 1; }
int WeaponPower() { return WeaponShooting::instance ? WeaponShooting::instance->weaponPower : 1; }

void Show(const Ref<SceneObject>& layer, bool on) {
  if (layer) layer->SetActive(on);
}

}  // namespace

bool PlayerRay::IsCraftRay() const { return gameObject()->name().find("Player") != std::string::npos; }

void PlayerRay::OnEnable() { UpdateVfx(); }

void PlayerRay::UpdateVfx() {
  const int power = IsCraftRay() ? CraftGunsPower() : WeaponPower();
  // A power outside 1 to 4 leaves the layers as they were.
  if (power < 1 || power > 4) return;
  Show(rayVfx.stage2, power >= 2);
  Show(rayVfx.stage3, power >= 3);
  Show(rayVfx.stage4, power >= 4);
}

void PlayerRay::OnTriggerStay2D(Collider2D& other) {
  SceneObject& o = *other.gameObject();
  const bool dance = o.CompareTag("Enemy");
  if (!dance && !o.CompareTag("EnemyCrash")) return;
  Enemy* enemy = o.GetComponent<Enemy>();
  if (!enemy || enemy->health <= 0) return;
  // Dance enemies take the craft guns' power whichever shooter owns the ray.
  const int power = dance ? CraftGunsPower() : WeaponPower();
  CombatTally::Scope scope(IsCraftRay() ? CombatTally::kCraftGuns : static_cast<int>(WeaponType::Ray));
  // This runs repeatedly during a contact, so frequency goes along to space the hits; damage 2 at
  // power 3 makes 6.
  enemy->GetIndestructibleDamage(frequency, damage * power, nullptr);
}

}  // namespace ng
