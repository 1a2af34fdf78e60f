// Placement of a scene object: local position, rotation and scale relative to
// the parent object, and the world values derived through the parent chain.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

enum class Space { Self, World };

class Transform : public Component {
 public:
  NG_CLONEABLE(Transform)

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    Touch();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  Quaternion rotation() const;
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  // Product of the scales up the chain (ignores skew from rotated parents).
  Vector3 lossyScale() const;
  // position(), rotation() and lossyScale() from one walk up the chain.
  void WorldPlacement(Vector3& position, Quaternion& rotation, Vector3& scale) const;

  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }
  // Turns the object so that its up axis points along `direction`.
  void SetUp(Vector3 direction);
  void SetRight(Vector3 direction);

  // Moves by `delta`, along own axes (Self, the default) or world axes.
  void Translate(Vector3 delta, Space space = Space::Self);
  // Rotates by Euler degrees about own axes (Self) or world axes.
  void Rotate(Vector3 eulerDegrees, Space space = Space::Self);
  void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
  // Turns forward towards `target` keeping `worldUp` as up where possible.
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  Vector3 TransformVector(Vector3 local) const;

  // Hierarchy, as seen from the transform.
  Transform* parent() const;
  // Re-parents; keeps the world placement unless `worldPositionStays` is false,
  // in which case the local values stay and the world placement changes.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  // Child by name or slash path ("a/b"), inactive ones included.
  Transform* Find(std::string_view path) const;
  Transform* root() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();

  // The clock's reading when the local placement last changed or the object
  // moved in the hierarchy. A chain of transforms none of whose stamps is past
  // an earlier reading of clock() has kept its world placement since.
  uint64_t changeStamp() const { return changeStamp_; }
  static uint64_t clock() { return clock_; }

 protected:
  friend class SceneObject;
  friend class ObjectLifecycle;
  // The object was placed under another parent (re-parented, created as a
  // child, or placed as a copy); `keptWorld` says whether the world placement
  // was kept rather than the local values. Rect transforms re-anchor here.
  virtual void OnParentChanged(bool /*keptWorld*/) {}
  // What the hierarchy calls on such a move: stamps it, then OnParentChanged.
  void ParentChanged(bool keptWorld) {
    Touch();
    OnParentChanged(keptWorld);
  }

 private:
  class Chain;
  void Touch() { changeStamp_ = ++clock_; }

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  uint64_t changeStamp_ = 0;
  static inline uint64_t clock_ = 0;  // main thread only, like the hierarchy
};

}  // namespace ng
