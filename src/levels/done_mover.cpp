/*
 * Sets a crash enemy's velocity once at start, so changing the speed afterwards does not affect
 * its flight.
 */
#include "levels/done_mover.h"

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody_2d.h"

namespace ng {

void Done_Mover::Start() {
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  if (!body) return;
  const Vector3 v = transform()->forward() * speed;
  body->SetVelocity({v.x, v.y});
}

}  // namespace ng
