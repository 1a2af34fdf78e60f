#include "platform/physics/rigidbody_2d.h"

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
  if (world_) {
    ++world_->bodyChanges_;
    return;
  }
  if (PhysicsWorld* w = PhysicsWorld::Current()) {
    ++w->bodyChanges_;
    w->Add(*this);
  }
}

void Rigidbody2D::OnHierarchyDeactivated() { Leave(); }

void Rigidbody2D::OnComponentDestroyed() { Leave(); }

void Rigidbody2D::Leave() {
  PhysicsWorld* w = world_ ? world_ : PhysicsWorld::Current();
  if (!w) return;
  ++w->bodyChanges_;
  w->Remove(*this);
}

}  // namespace ng
