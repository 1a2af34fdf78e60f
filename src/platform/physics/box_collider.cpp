/*
 * Keeps a box in its App's collider list while it is enabled and its object active, and computes
 * its world bounds on request. Enabling, activation and their opposites all go through Join and
 * Leave, which app_ makes harmless to repeat.
 */
#include "platform/physics/box_collider.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"

namespace ng {

bool Bounds::Intersects(const Bounds& o) const {
  return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
         o.min.z <= max.z;
}

BoxCollider::~BoxCollider() { Leave(); }

void BoxCollider::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled)
    Leave();
  else if (gameObject() && gameObject()->activeInHierarchy())
    Join();
}

Bounds BoxCollider::bounds() const {
  const Transform* t = transform();
  const Vector3 half = size * 0.5f;
  const Vector3 first = t->TransformPoint(center - half);
  Bounds b{first, first};
  // The three low bits of `corner` pick the signs: 5 is binary 101, so +x, -y, +z. Corner 0, all
  // minus, is `first`.
  for (int corner = 1; corner < 8; ++corner) {
    const Vector3 local = center + Vector3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                           corner & 4 ? half.z : -half.z};
    const Vector3 p = t->TransformPoint(local);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y), std::min(b.min.z, p.z)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y), std::max(b.max.z, p.z)};
  }
  return b;
}

void BoxCollider::OnHierarchyActivated() {
  if (enabled_) Join();
}

void BoxCollider::OnHierarchyDeactivated() { Leave(); }

void BoxCollider::OnComponentDestroyed() {
  destroyed_ = true;
  Leave();
}

void BoxCollider::Join() {
  // A destroyed collider must not get back into the list, which holds a bare pointer to it.
  if (app_ || destroyed_) return;
  app_ = App::current();
  if (app_) app_->boxColliders().Add(this);
}

void BoxCollider::Leave() {
  // Leaves the App it joined, even if another is current by now.
  if (app_) app_->boxColliders().Remove(this);
  app_ = nullptr;
}

}  // namespace ng
