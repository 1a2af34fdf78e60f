#include "platform/physics/rigidbody_2d.h"

#include "platform/physics/physics_world.h"

namespace ng {

Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      gravityScale(o.gravityScale),
      isKinematic(o.isKinematic),
      angularVelocity(o.angularVelocity),
      velocity_(o.velocity_) {}

// Through the destroy path the body has left already. Objects deleted
// without it take their colliders with them, so no collider is left to look
// for this body again.
Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->Remove(*this);
}

void Rigidbody2D::OnHierarchyActivated() {
  if (world_) {
    world_->BodyChangedAt(*gameObject());
    return;
  }
  if (PhysicsWorld* w = PhysicsWorld::Current()) {
    w->BodyChangedAt(*gameObject());
    w->Add(*this);
  }
}

void Rigidbody2D::OnHierarchyDeactivated() { Leave(); }

void Rigidbody2D::OnComponentDestroyed() { Leave(); }

void Rigidbody2D::Leave() {
  PhysicsWorld* w = world_ ? world_ : PhysicsWorld::Current();
  if (!w) return;
  w->BodyChangedAt(*gameObject());
  w->Remove(*this);
}

}  // namespace ng
