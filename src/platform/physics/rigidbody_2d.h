// A 2D rigid body. Its velocity moves its object in every physics step, and
// a trigger contact needs one on at least one side of the pair (on the
// collider's object or a parent).
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

class PhysicsWorld;

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  // A copy keeps velocity and settings and starts outside every world.
  Rigidbody2D(const Rigidbody2D& o);
  ~Rigidbody2D() override;
  NG_CLONEABLE(Rigidbody2D)

  // World units per second squared, scaled by gravityScale.
  static constexpr Vector2 kGravity{0, -9.81f};

  // World units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  // Share of kGravity added to the velocity each step (not when kinematic).
  float gravityScale = 0;
  // A kinematic body ignores gravity; its velocity still moves it.
  bool isKinematic = false;
  // Degrees per second about the world z axis.
  float angularVelocity = 0;

 protected:
  void OnHierarchyActivated() override;
  void OnHierarchyDeactivated() override;
  void OnComponentDestroyed() override;

 private:
  friend class PhysicsWorld;
  void Leave();

  Vector2 velocity_;
  PhysicsWorld* world_ = nullptr;
  int worldIndex_ = -1;  // entry in world_'s body table
};

}  // namespace ng
