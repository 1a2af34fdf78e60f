/*
 * Points the up axis at the craft once per activation and does not follow it afterwards.
 */
#include "combat/enemy_homing_projectile.h"

#include "combat/player.h"
#include "platform/core/scene_object.h"

namespace ng {

void EnemyHomingProjectile::OnEnable() {
  if (!Player::instance) return;
  transform()->SetUp(Player::instance->transform()->position() - transform()->position());
}

}  // namespace ng
