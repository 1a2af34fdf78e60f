/*
 * Moves an object each frame by a rule chosen from its tag or name: coin, background piece,
 * shuriken or plain straight flight. Start marks the object as started, and later activations use
 * that mark to set up a reused copy. A shuriken's way out is run by a tween, whose completion sets
 * the flag that lets Update fly it back.
 */
#include "combat/direct_moving.h"

#include "combat/boomer_suriken.h"
#include "combat/player.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/time/clock.h"
#include "platform/time/tween.h"

namespace ng {

namespace {

constexpr float kReusedCoinSpeed = -3.5f;
constexpr float kBackgroundWrapY = -20.0f;
constexpr float kBoomerangTopY = 8.0f;
constexpr float kBoomerangOutSeconds = 2.0f;
constexpr float kBoomerangBackSpeed = 15.0f;  // units per second

}  // namespace

void DirectMoving::Start() {
  vx = Random::Range(-1, 2);
  hasStarted = true;
  BoomerangStart();
}

void DirectMoving::OnEnable() {
  // The first activation comes before Start, so a new object keeps the heading it was created
  // with.
  if (!hasStarted) return;
  if (Player::instance) transform()->SetRotation(Player::instance->transform()->rotation());
  if (CompareTag("Coin")) speed = kReusedCoinSpeed;
  BoomerangStart();
}

void DirectMoving::BoomerangStart() {
  if (!IsShuriken()) return;
  isBack = false;
  Vector3 top = transform()->position();
  top.y = kBoomerangTopY;
  // The tween may finish after this mover is gone, so the callback holds a checked reference
  // instead of a bare pointer.
  Ref<DirectMoving> self(this);
  DOMove(transform(), top, kBoomerangOutSeconds).OnComplete([self] {
    if (self) self->isBack = true;
  });
}

void DirectMoving::Update() {
  const float dt = Time::deltaTime();
  Transform* t = transform();
  if (CompareTag("Coin")) {
    t->Translate(Vector3::up() * (speed * dt));
    // Sideways speed is half the fall speed: at speed -3.5 and vx 1 the coin drifts by -1.75 units
    // per second.
    t->Translate(Vector3::right() * (static_cast<float>(vx) * speed * 0.5f * dt));
  } else if (CompareTag("BackGnd")) {
    t->Translate(Vector3::up() * (speed * dt));
    if (t->position().y < kBackgroundWrapY) t->SetPosition(Vector3::zero());
  } else if (IsShuriken()) {
    const auto* boomer = GetComponent<BoomerSuriken>();
    if (isBack && boomer && boomer->urmoon)
      t->SetPosition(Vector3::MoveTowards(t->position(), boomer->urmoon->transform()->position(),
                                          kBoomerangBackSpeed * dt));
  } else {
    t->Translate(Vector3::up() * (speed * dt));
  }
}

}  // namespace ng
