/*
 * Converts between the local placement of a transform and its world values. World values are not
 * stored: each query gathers the parents into a Chain and folds it, and the world setters convert
 * their argument to local form against the links above this transform, then call Touch so that the
 * change stamp moves on. The tree itself belongs to the scene object, so parent, child and sibling
 * calls are forwarded there.
 */
#include "platform/core/transform.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace ng {

// A transform and its parents up to the root, nearest first: gathered in one
// walk, then folded up (points into the world) or down (rotations, scales,
// points out of the world), so that several world values cost one walk.
class Transform::Chain {
 public:
  // Link 0 is `t` itself and the last link is the root. `t` must not be null, since Rotation and
  // Scale start from link size_ - 1.
  explicit Chain(const Transform* t) {
    for (; t; t = t->parent()) Add(t);
  }
  size_t size() const { return size_; }
  const Transform& operator[](size_t i) const { return *(i < kInline ? inline_[i] : more_[i - kInline]); }

  // `v` in the space of link `from`, brought into the world.
  Vector3 PointToWorld(Vector3 v, size_t from = 0) const {
    for (size_t i = from; i < size_; ++i) {
      const Transform& t = (*this)[i];
      // Scale, then rotate, then move: x = 1 under scale 2 and position 5, unrotated, becomes 7.
      v = t.localPosition_ + t.localRotation_ * Vector3::Scale(t.localScale_, v);
    }
    return v;
  }
  // A world point in the space of link `to`.
  Vector3 PointFromWorld(Vector3 v, size_t to = 0) const {
    // Goes from the root down to `to`; testing before the decrement keeps the unsigned index from
    // wrapping when `to` is 0.
    for (size_t i = size_; i-- > to;) {
      const Transform& t = (*this)[i];
      // Undoes PointToWorld in reverse order: (7 - 5) / 2 gives 1 again. An axis of zero scale
      // cannot be undone and gives 0.
      const Vector3 r = Quaternion::Inverse(t.localRotation_) * (v - t.localPosition_);
      auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
      v = {safeDiv(r.x, t.localScale_.x), safeDiv(r.y, t.localScale_.y), safeDiv(r.z, t.localScale_.z)};
    }
    return v;
  }
  // The world rotation and scale of link `of`.
  Quaternion Rotation(size_t of = 0) const {
    Quaternion q = (*this)[size_ - 1].localRotation_;
    // Parents multiply from the left, so three links give r2 * r1 * r0.
    for (size_t i = size_ - 1; i-- > of;) q = q * (*this)[i].localRotation_;
    return q;
  }
  Vector3 Scale(size_t of = 0) const {
    Vector3 s = (*this)[size_ - 1].localScale_;
    for (size_t i = size_ - 1; i-- > of;) s = Vector3::Scale(s, (*this)[i].localScale_);
    return s;
  }

 private:
  static constexpr size_t kInline = 16;
  // The first 16 links need no heap allocation; the 17th goes to more_[0], which operator[]
  // mirrors.
  void Add(const Transform* t) {
    if (size_ < kInline)
      inline_[size_] = t;
    else
      more_.push_back(t);
    ++size_;
  }
  const Transform* inline_[kInline];
  std::vector<const Transform*> more_;  // links past kInline, for deep trees
  size_t size_ = 0;
};

Vector3 Transform::TransformPoint(Vector3 local) const { return Chain(this).PointToWorld(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return Chain(this).PointFromWorld(world); }

Vector3 Transform::TransformVector(Vector3 local) const {
  const Chain chain(this);
  // Leaves out the positions, so a vector is scaled and rotated but not moved.
  for (size_t i = 0; i < chain.size(); ++i) local = chain[i].localRotation_ * Vector3::Scale(chain[i].localScale_, local);
  return local;
}

// localPosition_ is already in the parent's space, so folding starts at link 1; for a root it is
// returned unchanged.
Vector3 Transform::position() const { return Chain(this).PointToWorld(localPosition_, 1); }

void Transform::SetPosition(Vector3 world) {
  localPosition_ = Chain(this).PointFromWorld(world, 1);
  Touch();
}

Quaternion Transform::rotation() const { return Chain(this).Rotation(); }

void Transform::SetRotation(Quaternion world) {
  const Chain chain(this);
  // World is parent * local, so local is the parent's inverse * world. The size check matters: on
  // a lone link Rotation(1) would return the link's own rotation.
  localRotation_ = chain.size() > 1 ? Quaternion::Inverse(chain.Rotation(1)) * world : world;
  Touch();
}

Vector3 Transform::lossyScale() const { return Chain(this).Scale(); }

void Transform::WorldPlacement(Vector3& position, Quaternion& rotation, Vector3& scale) const {
  const Chain chain(this);
  position = chain.PointToWorld(localPosition_, 1);
  rotation = chain.Rotation();
  scale = chain.Scale();
}

void Transform::SetUp(Vector3 direction) {
  // Starts from the world axis and not from the current rotation, so any earlier turn about that
  // axis is lost.
  SetRotation(Quaternion::FromToRotation(Vector3::up(), direction));
}

void Transform::SetRight(Vector3 direction) {
  SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}

void Transform::Translate(Vector3 delta, Space space) {
  const Chain chain(this);
  // Self rotates `delta` but does not scale it, so the distance is in world units: a step of 1
  // under a parent of scale 2 changes the local position by 0.5.
  const Vector3 world = chain.PointToWorld(localPosition_, 1) + (space == Space::Self ? chain.Rotation() * delta : delta);
  localPosition_ = chain.PointFromWorld(world, 1);
  Touch();
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
    // Multiplying on the right turns about the own axes, on the left, as below, about the world
    // axes.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Rotate(Vector3 axis, float degrees, Space space) {
  Quaternion q = Quaternion::AngleAxis(degrees, axis);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 f = (target - position()).normalized();
  if (f.sqrMagnitude() == 0) return;
  Vector3 r = Vector3::Cross(worldUp, f).normalized();
  // With `worldUp` parallel to the view direction there is no right axis to derive, so only
  // forward is aligned.
  if (r.sqrMagnitude() == 0) {
    SetRotation(Quaternion::FromToRotation(Vector3::forward(), f));
    return;
  }
  Vector3 u = Vector3::Cross(f, r);
  // Quaternion from the rotation matrix with columns r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float tr = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times one quaternion component, picked so that the divisor stays
  // away from zero. The identity has trace 3, so s is 4 and w is 1; a half turn about y has trace
  // -1 and takes the m11 branch, where s is 4 and y is 1.
  if (tr > 0) {
    float s = std::sqrt(tr + 1.0f) * 2;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  SetRotation(q.normalized());
}

Transform* Transform::parent() const {
  SceneObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
  SceneObject* c = gameObject()->GetChild(index);
  return c ? c->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
  SceneObject* c = gameObject()->Find(path);
  return c ? c->transform() : nullptr;
}

Transform* Transform::root() const {
  const SceneObject* o = gameObject();
  while (o->parent()) o = o->parent();
  return o->transform();
}

int Transform::GetSiblingIndex() const { return gameObject()->siblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
// SetSiblingIndex clamps the index to the end of the list, so a huge value means last.
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { gameObject()->SetSiblingIndex(0); }

}  // namespace ng
