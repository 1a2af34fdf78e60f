/*
 * Each frame looks up the colliders in a circle around the craft and moves those tagged as coins
 * straight towards it. Without a craft nothing is pulled.
 */
#include "combat/coin_collector.h"

#include "combat/direct_moving.h"
#include "combat/player.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

constexpr float kPulledCoinSpeed = -0.5f;
constexpr float kPullSpeed = 2.5f;  // units per second

}  // namespace

void CoinCollector::Update() {
  if (!Player::instance) return;
  const Vector3 craft = Player::instance->transform()->position();
  const float step = kPullSpeed * Time::deltaTime();
  for (Collider2D* collider : Physics2D::OverlapCircleAll(Vector2{craft.x, craft.y}, radius, coinLayers)) {
    SceneObject* coin = collider->gameObject();
    if (!coin->CompareTag("Coin")) continue;
    // The coin's own mover keeps running, so its speed is cut to 0.5 to let the pull of 2.5 win.
    // The coin keeps this speed if it leaves the circle.
    if (auto* mover = coin->GetComponent<DirectMoving>(); mover && mover->speed != kPulledCoinSpeed)
      mover->speed = kPulledCoinSpeed;
    const Vector3 p = coin->transform()->position();
    coin->transform()->SetPosition(Vector3::MoveTowards({p.x, p.y, 0}, {craft.x, craft.y, 0}, step));
  }
}

}  // namespace ng
