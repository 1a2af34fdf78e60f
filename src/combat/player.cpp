/*
 * Keeps the craft's hit points and turns their loss into the end of the gate. A hit passes the
 * time check in GetDamage, lowers health, refreshes the HUD sprite and then either restarts the
 * shield or runs Destruction, which reports the game over and stops the spawner. Switching the
 * craft on again refills health through OnEnable, while nextDamage carries over.
 */
#include "combat/player.h"

#include <algorithm>

#include "combat/enemy.h"
#include "flow/game_controller.h"
#include "frontend/sound_manager.h"
#include "levels/enemy_weave_ctrl.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/clock.h"

namespace ng {

void Player::Awake() {
  instance.Claim(this);
  health = 3;
}

void Player::OnEnable() {
  health = 3;
  UpdateHealthIndicator();
}

void Player::GetDamage(int damage) {
  // With damageFrequency 1.5, a hit taken at time 10 blocks others up to and including 11.5;
  // blocked hits are dropped, not saved up.
  if (!(Time::time() > nextDamage)) return;
  health -= damage;
  nextDamage = Time::time() + damageFrequency;
  UpdateHealthIndicator();
  if (health <= 0) {
    Destruction();
    return;
  }
  if (SceneObject* s = shield.get()) {
    // A shield still showing from an earlier hit would not restart on SetActive(true) alone, so it
    // goes off first.
    s->SetActive(false);
    s->SetActive(true);
  }
}

void Player::Destruction() {
  // A craft that is already down has ended its gate; a second game over
  // would count the result twice.
  if (!gameObject()->activeSelf()) return;
  if (SceneObject* fx = destructionFX.get()) Instantiate(fx, transform()->position(), Quaternion::identity());
  PlaySoundIfAny("pDes");
  if (GameController::instance) GameController::instance->GameOver();
  gameObject()->SetActive(false);
  if (EnemyWeaveCtrl* spawner = EnemyWeaveCtrl::Instance()) spawner->StopEnemyWeave();
}

void Player::PlayerOnGameStart() {
  if (GameController::instance && GameController::instance->playerPosOnGame)
    transform()->SetPosition(GameController::instance->playerPosOnGame->transform()->position());
  transform()->SetLocalScale({0.6f, 0.61f, 0.6f});
}

void Player::PlayerOnUpGrade() {
  transform()->SetRotation(Quaternion::identity());
  if (GameController::instance && GameController::instance->playerPosOnPanel)
    transform()->SetPosition(GameController::instance->playerPosOnPanel->transform()->position());
  transform()->SetLocalScale({1, 1, 1});
}

void Player::GetBlink() { RestartRoutine(bk, BlinkCor()); }

Routine Player::BlinkCor() {
  Log::Info("---GetBlink---");
  // Cleared on the body it was set on, even if another was equipped meanwhile.
  Ref<MeshRenderer> body = planeNo2 ? planeNo2->GetComponentInChildren<MeshRenderer>(true) : nullptr;
  if (body) body->material().EnableKeyword("_FLICKER_ON");
  co_await Wait(0.8f);
  // Tested again because the body can be destroyed during the wait.
  if (body) body->material().DisableKeyword("_FLICKER_ON");
}

void Player::SwapBoomShake() {
  auto& list = EnemyWeaveCtrl::_enemyList;
  // The size is read anew on each pass, so a hit that changes the list cannot push the index past
  // its end.
  for (size_t i = 0; i < list.size(); ++i) {
    SceneObject* e = list[i].get();
    if (!e || !e->activeInHierarchy() || !(e->transform()->position().y < 8.0f)) continue;
    if (Enemy* enemy = e->GetComponent<Enemy>()) enemy->GetDamage(100);
  }
}

void Player::UpdateSkin() {}

void Player::UpdateHealthIndicator() {
  if (!healthIndicator) return;
  const std::string* sprites[] = {&healthIndicatorsSprites.health_0, &healthIndicatorsSprites.health_1,
                                  &healthIndicatorsSprites.health_2, &healthIndicatorsSprites.health_3};
  // A hit of 5 at health 3 leaves -2, which the clamp turns into index 0.
  healthIndicator->sprite = *sprites[std::clamp(health, 0, 3)];
}

}  // namespace ng
