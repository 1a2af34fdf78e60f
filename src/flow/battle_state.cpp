/*
 * Answers from the live singletons, so a missing controller or craft simply reads as no battle
 * under way.
 */
#include "flow/battle_state.h"

#include "combat/player.h"
#include "flow/game_controller.h"

namespace ng {

bool GateIsActive() {
  const GameController* game = GameController::instance.get();
  return game && game->gameIsActive;
}

bool BattleGoesOn() {
  const Player* craft = Player::instance.get();
  return craft && craft->gameObject()->activeInHierarchy() && GateIsActive();
}

}  // namespace ng
