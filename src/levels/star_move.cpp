/*
 * Sets a random speed once at the start and leaves the motion to physics.
 */
#include "levels/star_move.h"

#include "platform/core/random.h"
#include "platform/core/scene_object.h"

namespace ng {

namespace {

constexpr float kMinSpeed = 2.7f;
constexpr float kMaxSpeed = 5.1f;

}  // namespace

void StarMove::Awake() { rb = GetComponent<Rigidbody2D>(); }

void StarMove::Start() {
  if (!rb) return;
  // Down is the star's own axis, so one turned by 90 degrees drifts sideways.
  const Vector3 down = transform()->TransformDirection(Vector3::down());
  const float speed = Random::Range(kMinSpeed, kMaxSpeed);
  rb->SetVelocity(Vector2{down.x, down.y} * speed);
}

}  // namespace ng
