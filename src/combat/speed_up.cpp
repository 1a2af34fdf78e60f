/*
 * Changes the craft's speed by an amount scaled with the level of the Weapon on the same object;
 * without that Weapon or a live Player it does nothing.
 */
#include "combat/speed_up.h"

#include "combat/player.h"
#include "combat/weapon.h"

namespace ng {

namespace {

constexpr float kMountBoostPerLevel = 0.3f;
constexpr float kSellCutPerLevel = 0.1f;
constexpr float kBaseSpeed = 2.0f;  // a sale only cuts a speed above it

}  // namespace

void SpeedUp::UpdateSpeed(int /*level*/, int off) {
  const Weapon* weapon = GetComponent<Weapon>();
  Player* craft = Player::instance.get();
  if (!weapon || !craft) return;
  const auto level = static_cast<float>(weapon->level);
  if (off == 1) {
    if (craft->speed > kBaseSpeed) craft->speed -= kSellCutPerLevel * level;
  } else {
    // Adds to the current speed, so calls stack: level 2 adds 0.6.
    craft->speed += kMountBoostPerLevel * level;
  }
}

}  // namespace ng
