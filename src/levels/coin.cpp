/*
 * Pays for a coin the craft touches while a gate is active, then switches it off for reuse.
 */
#include "levels/coin.h"

#include "flow/battle_state.h"
#include "flow/game_controller.h"
#include "platform/physics/collider_2d.h"

namespace ng {

void Coin::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject()->CompareTag("Player")) return;
  if (GateIsActive()) GameController::instance->AddCoin(0);
  gameObject()->SetActive(false);
}

}  // namespace ng
