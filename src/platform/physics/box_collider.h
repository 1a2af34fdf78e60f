// 3D box colliders, for picking and box overlap queries (the hangar's weapon
// models and craft body). A box takes part while it is enabled and its object
// is active in a loaded scene, in the App that was running when it joined.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

class App;

// An axis-aligned box in world space.
struct Bounds {
  Vector3 min;
  Vector3 max;
  // True when the boxes share a point (touching faces count).
  bool Intersects(const Bounds& o) const;
};

class BoxCollider final : public Component {
 public:
  NG_CLONEABLE(BoxCollider)
  BoxCollider() = default;
  // A copy keeps the settings and starts outside every App.
  BoxCollider(const BoxCollider& o) : Component(o), center(o.center), size(o.size), enabled_(o.enabled_) {}
  ~BoxCollider() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Centre and full size in the object's local units.
  Vector3 center;
  Vector3 size{1, 1, 1};

  // The world box around the local box after the object's transform: its
  // corners go through position, rotation and every parent's scale, and the
  // result is the axis-aligned box around them.
  Bounds bounds() const;

 protected:
  void OnHierarchyActivated() override;
  void OnHierarchyDeactivated() override;
  void OnComponentDestroyed() override;

 private:
  void Join();
  void Leave();

  bool enabled_ = true;
  bool destroyed_ = false;
  App* app_ = nullptr;  // the App whose list holds it
};

}  // namespace ng
