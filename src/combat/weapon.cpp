/*
 * Derives a weapon's kind from its object's name at Awake; a name that matches nothing leaves
 * weaponType as it was.
 */
#include "combat/weapon.h"

#include <string>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace ng {

void Weapon::InitType() {
  const std::string& name = gameObject()->name();
  // The match is case-sensitive: "ray" inside "Array" does not count as "Ray".
  auto named = [&](const char* kind) { return name.find(kind) != std::string::npos; };
  if (named("Rocket")) weaponType = WeaponType::Rocket;
  if (named("Swirling")) weaponType = WeaponType::Swirling;
  if (named("Ray")) weaponType = WeaponType::Ray;
  if (named("ShortLazer")) {
    weaponType = WeaponType::ShortLazer;
    Log::Info("Init type ...............");
  }
  if (named("FollowLazer")) weaponType = WeaponType::FollowLazer;
}

}  // namespace ng
