/*
 * Clears combat's shared instance references and puts its plain static values back, since these do
 * not go away with the scene objects that set them.
 */
#include "combat/combat_statics.h"

#include "combat/bullets_follow.h"
#include "combat/combat_tally.h"
#include "combat/js_ctrl.h"
#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "combat/pooling_controller.h"
#include "combat/weapon_shooting.h"

namespace ng::combat {

void ResetStatics() {
  Player::instance.Reset();
  PlayerMoving::instance.Reset();
  PlayerShooting::instance.Reset();
  WeaponShooting::instance.Reset();
  JSCtrl::_instance.Reset();
  PoolingController::instance.Reset();
  // BulletsFollow::Start overwrites this from the frame rate, so it needs its own reset.
  BulletsFollow::MAX_ROTATION_FRAME = BulletsFollow::kStartRotationFrame;
  CombatTally::Reset();
}

}  // namespace ng::combat
