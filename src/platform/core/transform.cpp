#include "platform/core/transform.h"

#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace ng {

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vector3 Transform::TransformVector(Vector3 local) const {
  Vector3 v = localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* p = parent();
  return p ? p->TransformVector(v) : v;
}

Vector3 Transform::position() const {
  const Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  Touch();
}

Quaternion Transform::rotation() const {
  const Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  localRotation_ = p ? Quaternion::Inverse(p->rotation()) * world : world;
  Touch();
}

Vector3 Transform::lossyScale() const {
  const Transform* p = parent();
  return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::WorldRotationAndScale(Quaternion& rotation, Vector3& scale) const {
  const Transform* p = parent();
  if (!p) {
    rotation = localRotation_;
    scale = localScale_;
    return;
  }
  p->WorldRotationAndScale(rotation, scale);
  rotation = rotation * localRotation_;
  scale = Vector3::Scale(scale, localScale_);
}

void Transform::SetUp(Vector3 direction) {
  SetRotation(Quaternion::FromToRotation(Vector3::up(), direction));
}

void Transform::SetRight(Vector3 direction) {
  SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}

void Transform::Translate(Vector3 delta, Space space) {
  SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space space) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (space == Space::Self) {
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
  if (r.sqrMagnitude() == 0) {
    SetRotation(Quaternion::FromToRotation(Vector3::forward(), f));
    return;
  }
  Vector3 u = Vector3::Cross(f, r);
  // Quaternion from the rotation matrix with columns r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
  float tr = m00 + m11 + m22;
  Quaternion q;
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
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { gameObject()->SetSiblingIndex(0); }

}  // namespace ng
