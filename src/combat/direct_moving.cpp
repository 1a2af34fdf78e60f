#include "combat/direct_moving.h"

#include "combat/player.h"
#include "platform/core/random.h"
#include "platform/core/scene_object.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

constexpr float kReusedCoinSpeed = -3.5f;
constexpr float kBackgroundWrapY = -20.0f;

}  // namespace

void DirectMoving::Start() {
  vx = Random::Range(-1, 2);
  hasStarted = true;
}

void DirectMoving::OnEnable() {
  if (!hasStarted) return;
  if (Player::instance) transform()->SetRotation(Player::instance->transform()->rotation());
  if (CompareTag("Coin")) speed = kReusedCoinSpeed;
}

void DirectMoving::Update() {
  const float dt = Time::deltaTime();
  Transform* t = transform();
  if (CompareTag("Coin")) {
    t->Translate(Vector3::up() * (speed * dt));
    t->Translate(Vector3::right() * (static_cast<float>(vx) * speed * 0.5f * dt));
  } else if (CompareTag("BackGnd")) {
    t->Translate(Vector3::up() * (speed * dt));
    if (t->position().y < kBackgroundWrapY) t->SetPosition(Vector3::zero());
  } else {
    t->Translate(Vector3::up() * (speed * dt));
  }
}

}  // namespace ng
