/*
 * Moves a content rect inside a viewport by dragging, inertia and an elastic spring, and reports
 * the scroll position. Drag events place the content directly, while LateUpdate moves it after
 * release and measures velocity during a drag. Both ask CalculateOffset for the correction that
 * brings the content back to its bounds, and then treat it according to movementType. OnBeginDrag
 * has to succeed before OnDrag has any effect, because it records the start points. prevPosition_
 * links frames: it serves both the velocity estimate and change detection.
 */
#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/time/clock.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ng {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Resistance of an elastic drag past the bounds: approaches viewSize.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // For a view of 100, a pull of 100 past the edge gives k = 1 - 1 / 1.55, so about 35 units of
  // visible stretch.
  const float k = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
  return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (Game Programming Gems 4, 1.10).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when the elasticity is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // A rational approximation of exp(-x); it stays between 0 and 1 for any positive step, so a long
  // frame cannot make the spring blow up.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Passing the target would start an oscillation, so the value is pinned there and the velocity
  // dropped.
  if ((target - current > 0) == (out > target)) {  // overshot
    out = target;
    velocity = 0;
  }
  return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::clipRect() const {
  const RectTransform* v = viewRect();
  return v ? RectTransformUtility::ScreenRect(*v) : Rect{};
}

ScrollRect::Box ScrollRect::ViewBounds() const {
  const RectTransform* v = viewRect();
  if (!v) return {};
  const Rect r = v->rect();
  return {r.min(), r.max()};
}

ScrollRect::Box ScrollRect::ContentBounds() const {
  const RectTransform* c = content.get();
  const RectTransform* v = viewRect();
  if (!c || !v) return {};
  Vector3 corners[4];
  c->GetWorldCorners(corners);
  Vector2 lo = v->InverseTransformPoint(corners[0]), hi = lo;
  for (int i = 1; i < 4; ++i) {
    const Vector2 p = v->InverseTransformPoint(corners[i]);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  const Box view = ViewBounds();
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) / 2;
  for (int a = 0; a < 2; ++a) {
    const float excess = At(view.size(), a) - At(size, a);
    if (excess > 0) {
      // Growing the box about the pivot keeps the pivot's side in place. In a view of -50..50,
      // content at 10..50 with pivot 1 has excess 60, so the centre goes from 30 to 0 and the top
      // edge stays at 50.
      At(center, a) -= excess * (At(c->pivot(), a) - 0.5f);
      At(size, a) = At(view.size(), a);
    }
  }
  return {center - size / 2, center + size / 2};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  const Box view = ViewBounds();
  Box c = ContentBounds();
  if (horizontal) {
    c.min.x += delta.x;
    c.max.x += delta.x;
    const float toMax = view.max.x - c.max.x;
    const float toMin = view.min.x - c.min.x;
    if (toMin < -0.001f)
      offset.x = toMin;
    else if (toMax > 0.001f)
      offset.x = toMax;
  }
  if (vertical) {
    c.min.y += delta.y;
    c.max.y += delta.y;
    const float toMax = view.max.y - c.max.y;
    const float toMin = view.min.y - c.min.y;
    if (toMax > 0.001f)
      offset.y = toMax;
    else if (toMin < -0.001f)
      offset.y = toMin;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  const Vector2 now = c->anchoredPosition();
  if (!horizontal) p.x = now.x;
  if (!vertical) p.y = now.y;
  if (p != now) c->SetAnchoredPosition(p);
}

float ScrollRect::NormalizedOn(int axis) const {
  const Box view = ViewBounds();
  const Box c = ContentBounds();
  const float hidden = At(c.size(), axis) - At(view.size(), axis);
  // With nothing hidden there is no range to divide by, so the result is just one end or the
  // other.
  if (hidden <= 0 || mathf::Approximately(hidden, 0)) return At(view.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
  return (At(view.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(float value, int axis) {
  RectTransform* ct = content.get();
  if (!ct) return;
  const Box view = ViewBounds();
  const Box c = ContentBounds();
  const float hidden = At(c.size(), axis) - At(view.size(), axis);
  // The inverse of NormalizedOn: for a view of -50..50 and content -120..80, hidden is 100, so a
  // value of 0.25 wants the minimum at -75 and moves the content by 45. Values outside 0..1 are
  // not clamped and put the content past its bounds.
  const float wantedMin = At(view.min, axis) - value * hidden;
  Vector2 p = ct->anchoredPosition();
  const float next = At(p, axis) + wantedMin - At(c.min, axis);
  if (std::fabs(next - At(p, axis)) <= 0.01f) return;
  At(p, axis) = next;
  ct->SetAnchoredPosition(p);
  // Leftover inertia would otherwise carry the content away from the position just set.
  At(velocity_, axis) = 0;
}

Vector2 ScrollRect::normalizedPosition() const { return {NormalizedOn(0), NormalizedOn(1)}; }

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedOn(p.x, 0);
  SetNormalizedOn(p.y, 1);
}

bool ScrollRect::LocalCursor(const PointerEventData& e, Vector2& local) const {
  const RectTransform* v = viewRect();
  return v && RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, e.position, e.pressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*e*/) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // LocalCursor fills pointerStart_ as part of this condition.
  if (!isActiveAndEnabled() || !content || !LocalCursor(e, pointerStart_)) return;
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  Vector2 cursor;
  if (!dragging_ || !isActiveAndEnabled() || !content || !LocalCursor(e, cursor)) return;
  // Measured from the start of the drag rather than from the last event, so errors do not build up
  // and the content meets the cursor again after being held at a bound.
  Vector2 p = contentStart_ + (cursor - pointerStart_);
  const Vector2 offset = CalculateOffset(p - content->anchoredPosition());
  p += offset;
  if (movementType == MovementType::Elastic) {
    const Box view = ViewBounds();
    // p now sits exactly on the bound; subtracting the damped overshoot, which has the sign of the
    // offset, lets it go past by that smaller amount.
    for (int a = 0; a < 2; ++a)
      if (At(offset, a) != 0) At(p, a) -= RubberDelta(At(offset, a), At(view.size(), a));
  }
  SetContentAnchoredPosition(p);
}

void ScrollRect::OnEndDrag(PointerEventData& /*e*/) { dragging_ = false; }

void ScrollRect::OnEnable() {
  // Keeps a move made while disabled from being reported as scrolling.
  if (content) prevPosition_ = content->anchoredPosition();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* ct = content.get();
  const float dt = Time::unscaledDeltaTime();
  // A zero step would also divide by zero in the velocity estimate below.
  if (!ct || dt <= 0) return;
  const Vector2 offset = CalculateOffset({});
  if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 p = ct->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      float& v = At(velocity_, a);
      if (movementType == MovementType::Elastic && At(offset, a) != 0) {
        At(p, a) = SmoothDamp(At(p, a), At(p, a) + At(offset, a), v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
        // 1000 is 135 after one second, however many frames that took.
        v *= std::pow(decelerationRate, dt);
        // Exponential decay never reaches zero, so slow motion is cut off to let the content come
        // to rest.
        if (std::fabs(v) < 1) v = 0;
        At(p, a) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) p += CalculateOffset(p - ct->anchoredPosition());
    SetContentAnchoredPosition(p);
  }
  const Vector2 now = ct->anchoredPosition();
  // Blending in a share of dt * 10, or 20% for a 0.02 s frame, keeps one jerky frame from deciding
  // the release speed. This must run before prevPosition_ is updated.
  if (dragging_ && inertia) velocity_ = Vector2::Lerp(velocity_, (now - prevPosition_) / dt, dt * 10);
  if (now != prevPosition_) {
    // Stored before the callback, so a listener that moves the content causes another report next
    // frame.
    prevPosition_ = now;
    onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace ng
