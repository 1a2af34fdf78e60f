/*
 * Applies a pickup to the craft's guns when the craft touches it, then refreshes the craft's skin
 * and destroys the pickup. Gun power and shooting mode are independent: a level-up keeps the mode,
 * and a mode change keeps the power.
 */
#include "levels/bonus.h"

#include "combat/player.h"
#include "combat/player_ray.h"
#include "combat/player_shooting.h"
#include "frontend/sound_manager.h"
#include "platform/core/objects.h"
#include "platform/physics/collider_2d.h"

namespace ng {

namespace {

void RefreshRay(const PlayerShooting& guns) {
  if (PlayerRay* ray = guns.guns.PlayerRay ? guns.guns.PlayerRay->GetComponent<PlayerRay>() : nullptr) ray->UpdateVfx();
}

void Apply(BonusType type, PlayerShooting& s) {
  switch (type) {
    case BonusType::levelup:
      // With a maximum of 4, power 3 becomes 4 and power 4 stays, without a ray refresh.
      if (s.weaponPower < s.maxweaponPower) {
        s.weaponPower += 1;
        RefreshRay(s);
      }
      PlaySoundIfAny("powerUp");
      break;
    case BonusType::short_Lazer:
      s.activeShootingMode = ActiveShootingMode::Short_Lazer;
      PlaySoundIfAny("powerUp");
      break;
    case BonusType::rocket:
      s.activeShootingMode = ActiveShootingMode::Rocket;
      PlaySoundIfAny("powerUp");
      break;
    case BonusType::swirling:
      s.activeShootingMode = ActiveShootingMode::Swirling;
      PlaySoundIfAny("powerUp");
      break;
    case BonusType::ray:
      PlaySoundIfAny("ray");
      s.activeShootingMode = ActiveShootingMode::Ray;
      RefreshRay(s);
      break;
  }
}

}  // namespace

void Bonus::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject()->CompareTag("Player")) return;
  // If there are no guns, nothing is applied and no sound plays, but the pickup is still used up.
  if (PlayerShooting* guns = PlayerShooting::instance.get()) Apply(bonusType, *guns);
  if (Player::instance) Player::instance->UpdateSkin();
  Destroy(gameObject());
}

}  // namespace ng
