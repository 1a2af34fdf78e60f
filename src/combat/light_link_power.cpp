/*
 * Fits the link chain to the weapon's level and hands the weapon's damage to the first link.
 */
#include "combat/light_link_power.h"

#include <string>

#include "combat/player_light_link.h"
#include "combat/weapon.h"
#include "platform/core/log.h"

namespace ng {

void LightLinkPower::UpdateLinkNum(int count) {
  // A count of 2 leaves links 0 and 1 on; 0 switches all off, and a count above the size is
  // harmless.
  for (size_t i = 0; i < links.size(); ++i)
    if (links[i]) links[i]->SetActive(static_cast<int>(i) < count);
}

void LightLinkPower::PowerUpdateByLevel() {
  const Weapon* weapon = GetComponent<Weapon>();
  if (!weapon) return;
  // Done before the level is looked at, so new damage arrives even at levels that leave the chain
  // alone.
  if (!links.empty() && links[0])
    if (auto* first = links[0]->GetComponent<PlayerLightLink>()) first->damage = weapon->damage;
  Log::Info("damage : " + std::to_string(weapon->damage));
  // Levels 3 and 4 keep the chain as it is.
  switch (weapon->level) {
    case 1:
      UpdateLinkNum(1);
      break;
    case 2:
      UpdateLinkNum(2);
      break;
    case 5:
      UpdateLinkNum(3);
      break;
    default:
      break;
  }
}

}  // namespace ng
