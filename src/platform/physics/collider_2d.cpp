/*
 * Moves 2D colliders in and out of the physics world and works out their scaled shapes. Enabling
 * and hierarchy changes lead to Join or Leave, which hand the collider to PhysicsWorld. ShapeFor
 * applies scale only; position and rotation are not part of its result.
 */
#include "platform/physics/collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"

namespace ng {

Collider2D::Collider2D(const Collider2D& o)
    : Component(o), isTrigger(o.isTrigger), offset(o.offset), enabled_(o.enabled_) {}

Collider2D::~Collider2D() {
  // Normally already out through OnComponentDestroyed; no callbacks from here.
  if (world_) world_->Remove(*this, false);
}

void Collider2D::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled)
    Leave(false);
  else if (gameObject() && gameObject()->activeInHierarchy())
    Join();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return GetComponentInParent<Rigidbody2D>(); }

void Collider2D::OnHierarchyActivated() {
  if (enabled_) Join();
}

void Collider2D::OnHierarchyDeactivated() { Leave(false); }

void Collider2D::OnComponentDestroyed() {
  destroyed_ = true;
  // Passes true, unlike disabling or deactivation, so the world can tell destruction apart.
  Leave(true);
}

void Collider2D::Join() {
  // Stops a second Add while in a world, and any return after destruction.
  if (world_ || destroyed_) return;
  if (PhysicsWorld* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider2D::Leave(bool destroyed) {
  // A collider already out may still have contacts waiting to end.
  PhysicsWorld* w = world_ ? world_ : PhysicsWorld::Current();
  if (w) w->Remove(*this, destroyed);
}

ColliderShape CircleCollider2D::ShapeFor(Vector3 s) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Circle;
  shape.centre = {offset.x * s.x, offset.y * s.y};
  // The centre keeps the scale's sign, so a negative scale mirrors it, but the radius must stay
  // positive: 0.5 at scale (2, -3) gives 1.5.
  shape.radius = radius * std::max(std::fabs(s.x), std::fabs(s.y));
  return shape;
}

ColliderShape BoxCollider2D::ShapeFor(Vector3 s) const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.centre = {offset.x * s.x, offset.y * s.y};
  // Halved after scaling: size (1, 1) at scale (-4, 2) gives (2, 1).
  shape.halfSize = {std::fabs(size.x * s.x) / 2, std::fabs(size.y * s.y) / 2};
  return shape;
}

}  // namespace ng
