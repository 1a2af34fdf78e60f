#include "platform/physics/rigidbody_2d.h"

#include "platform/core/app.h"
#include "platform/physics/physics_world.h"

namespace ng {

Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      gravityScale(o.gravityScale),
      isKinematic(o.isKinematic),
      angularVelocity(o.angularVelocity),
      velocity_(o.velocity_) {}

Rigidbody2D::~Rigidbody2D() { Leave(); }

void Rigidbody2D::OnHierarchyActivated() {
  ++changes_;
  if (world_) return;
  if (App* app = App::current()) PhysicsWorld::Of(*app).Add(*this);
}

void Rigidbody2D::OnHierarchyDeactivated() { Leave(); }

void Rigidbody2D::OnComponentDestroyed() { Leave(); }

void Rigidbody2D::Leave() {
  ++changes_;
  if (world_) world_->Remove(*this);
}

}  // namespace ng
