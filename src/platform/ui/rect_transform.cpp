/*
 * Computes rectangles from anchors, pivot and size delta, and pushes rect changes down the tree.
 * Nothing derived is cached: rect() asks parentRect(), which asks the parent's rect(), and so on
 * up the chain. The anchor, pivot and size setters go through Edit, which calls LayOutChildren if
 * the rect changed; each child then runs FollowParent, which goes deeper only while rects keep
 * changing. laidOutIn_ is the baseline for that comparison, so the old rect is read before it is
 * replaced.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/component_cast.h"
#include "platform/core/scene_object.h"

namespace ng {

Rect RectTransform::parentRect() const {
  const RectTransform* p = ComponentCast<RectTransform>(parent());
  return p ? p->rect() : Rect{};
}

// With a parent spanning x -100..100, anchors 0..1 and pivot 0.25 give lo -100, hi 100 and a
// reference of -50. When both anchors coincide the pivot has no influence.
Vector2 RectTransform::AnchorReference(Rect parent) const {
  const Vector2 lo = parent.min() + Vector2::Scale(anchorMin_, parent.size());
  const Vector2 hi = parent.min() + Vector2::Scale(anchorMax_, parent.size());
  return lo + Vector2::Scale(hi - lo, pivot_);
}

Rect RectTransform::RectIn(Rect parent) const {
  const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Vector2 RectTransform::anchoredPosition() const {
  return Vector2(localPosition()) - AnchorReference(parentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
  const Vector2 p = AnchorReference(parentRect()) + v;
  SetLocalPosition({p.x, p.y, localPosition().z});
}

template <class F>
void RectTransform::Edit(F change) {
  // Read before the change, because new anchors or a new pivot move the reference point;
  // SetAnchoredPosition then places the same value against the new one.
  const Vector2 anchored = anchoredPosition();
  const Rect before = rect();
  change();
  SetAnchoredPosition(anchored);
  if (rect() != before) LayOutChildren();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v != anchorMin_) Edit([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v != anchorMax_) Edit([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min != anchorMin_ || max != anchorMax_) Edit([&] {
      anchorMin_ = min;
      anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
  if (v != pivot_) Edit([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v != sizeDelta_) Edit([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vector2 parentSize = parentRect().size();
  Vector2 d = sizeDelta_;
  if (axis == Axis::Horizontal)
    d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  else
    d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2(1, 1) - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  const Vector2 shift = v - offsetMin();
  // Moving the lower corner by shift takes shift off the size, so the pivot moves by its (1 -
  // pivot) share to hold offsetMax still. With pivot 0.5, anchored 0 and size delta 100, setting
  // -30 gives shift 20, anchored 10, size delta 80, and offsetMax stays 50.
  const Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, Vector2(1, 1) - pivot_);
  SetSizeDelta(sizeDelta_ - shift);
  SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 shift = v - offsetMax();
  const Vector2 anchored = anchoredPosition() + Vector2::Scale(shift, pivot_);
  SetSizeDelta(sizeDelta_ + shift);
  SetAnchoredPosition(anchored);
}

void RectTransform::GetLocalCorners(Vector3 out[4]) const {
  const Rect r = rect();
  out[0] = {r.xMin(), r.yMin(), 0};
  out[1] = {r.xMin(), r.yMax(), 0};
  out[2] = {r.xMax(), r.yMax(), 0};
  out[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  GetLocalCorners(out);
  for (int i = 0; i < 4; ++i) out[i] = TransformPoint(out[i]);
}

void RectTransform::LayOutChildren() {
  const SceneObject* o = gameObject();
  for (int i = 0; i < o->childCount(); ++i)
    if (auto* c = ComponentCast<RectTransform>(o->GetChild(i)->transform())) c->FollowParent();
}

void RectTransform::FollowParent() {
  const Rect now = parentRect();
  // An unchanged parent rect ends the recursion here.
  if (now == laidOutIn_) return;
  const Rect mineBefore = RectIn(laidOutIn_);
  const Vector2 shift = AnchorReference(now) - AnchorReference(laidOutIn_);
  laidOutIn_ = now;
  const Vector3 p = localPosition();
  // Added as a shift rather than set outright, so an offset written straight to localPosition
  // survives.
  SetLocalPosition({p.x + shift.x, p.y + shift.y, p.z});
  if (RectIn(now) != mineBefore) LayOutChildren();
}

void RectTransform::OnParentChanged(bool keptWorld) {
  if (keptWorld) {
    // The core kept the world placement; only the rect may have changed.
    const Rect mineBefore = RectIn(laidOutIn_);
    // The position is not shifted here, but the baseline must still move to the new parent, or the
    // next FollowParent would measure its shift from the old one.
    laidOutIn_ = parentRect();
    if (rect() != mineBefore) LayOutChildren();
  } else {
    FollowParent();
  }
}

}  // namespace ng
