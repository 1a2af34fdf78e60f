// 2D trigger colliders. A collider takes part in the physics world while it
// is enabled and its object is active in a loaded scene; its shape follows
// the object's world position, z rotation and scale before every step.
#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

class PhysicsWorld;
class Rigidbody2D;

// A collider's shape in its body's frame (the object's position and z
// rotation), world units, scale applied.
struct ColliderShape {
  enum class Kind { Circle, Box } kind = Kind::Circle;
  Vector2 centre;
  float radius = 0;    // circles
  Vector2 halfSize;    // boxes
  bool operator==(const ColliderShape&) const = default;
};

class Collider2D : public Component {
 public:
  Collider2D() = default;
  // A copy keeps the settings and starts outside every world.
  Collider2D(const Collider2D& o);
  ~Collider2D() override;

  bool enabled() const { return enabled_; }
  // A disabled collider leaves the world; its contacts end (exit follows).
  void SetEnabled(bool enabled);

  // Contacts are reported when at least one collider of the pair is a
  // trigger; there is no collision response either way.
  bool isTrigger = true;
  // Centre in the object's local space, before scale.
  Vector2 offset;

  // The Rigidbody2D on this object or the nearest parent; nullptr if none.
  Rigidbody2D* attachedRigidbody() const;
  // The shape as the world sees it, for an object of world scale `lossyScale`.
  virtual ColliderShape ShapeFor(Vector3 lossyScale) const = 0;

 protected:
  void OnHierarchyActivated() override;
  void OnHierarchyDeactivated() override;
  void OnComponentDestroyed() override;

 private:
  friend class PhysicsWorld;
  void Join();
  void Leave(bool destroyed);

  bool enabled_ = true;
  bool destroyed_ = false;
  PhysicsWorld* world_ = nullptr;
  int worldIndex_ = -1;  // entry in world_'s collider table
  uint64_t serial_ = 0;  // new on every joining, so a rejoined collider enters afresh
};

class CircleCollider2D final : public Collider2D {
 public:
  NG_CLONEABLE(CircleCollider2D)
  // Local units; scaled by the larger of the object's |x| and |y| scale.
  float radius = 0.5f;
  ColliderShape ShapeFor(Vector3 lossyScale) const override;
};

class BoxCollider2D final : public Collider2D {
 public:
  NG_CLONEABLE(BoxCollider2D)
  // Full width and height in local units; scaled per axis.
  Vector2 size{1, 1};
  ColliderShape ShapeFor(Vector3 lossyScale) const override;
};

}  // namespace ng
