/*
 * Keeps a value within a range, maps pointer positions to it and mirrors it in the anchors of a
 * fill and a handle rect. Pointer input becomes a 0..1 fraction in UpdateDrag and reaches the
 * value through SetNormalizedValue. Set clamps, stores and redraws, and returns early when nothing
 * changed, so callers that alter the range redraw once more themselves.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ng {
namespace {
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void Slider::OnEnable() {
  Selectable::OnEnable();
  Set(value_, false);
  UpdateVisuals();
}

int Slider::axis() const {
  return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::Clamp(float v) const {
  // std::clamp needs ordered bounds, so sorting them lets a range with its minimum above its
  // maximum work as well.
  v = std::clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  const float clamped = Clamp(v);
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (mathf::Approximately(minValue_, maxValue_)) return 0;
  // This also holds for a descending range: from 10 to 0, a value of 2.5 gives 0.75.
  return (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float n) { SetValue(mathf::Lerp(minValue_, maxValue_, n)); }

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  // Needed even if the value stays: 5 in 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rt) {
  fillRect_ = rt;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rt) {
  handleRect_ = rt;
  UpdateVisuals();
}

// The parent is used because the handle and fill move with the value, and measuring against them
// would feed back into the drag.
RectTransform* Slider::clickRect() const {
  for (const RectTransform* part : {handleRect_.get(), fillRect_.get()})
    if (part)
      if (auto* p = dynamic_cast<RectTransform*>(part->parent())) return p;
  return dynamic_cast<RectTransform*>(transform());
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (!interactable()) return;
  offset_ = {};
  const RectTransform* handle = handleRect_.get();
  Vector2 grip;
  if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, e.position, e.enterEventCamera()) &&
      RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, e.position, e.pressEventCamera(), grip)) {
    // Remembers where the handle was gripped, relative to its pivot, so it does not jump under the
    // pointer. The value stays as it is until a drag; a press elsewhere moves it at once.
    offset_ = grip;
  } else {
    UpdateDrag(e, e.pressEventCamera());
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !interactable()) return;
  UpdateDrag(e, e.pressEventCamera());
}

void Slider::UpdateDrag(const PointerEventData& e, const Camera* cam) {
  const RectTransform* area = clickRect();
  if (!area) return;
  const Rect r = area->rect();
  const float length = At(r.size(), axis());
  Vector2 local;
  if (length <= 0 || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, cam, local)) return;
  // On an area from -100 to 100, a point at 60 with a grip of 10 gives (60 + 100 - 10) / 200 =
  // 0.75, or 0.25 once reversed.
  const float along = mathf::Clamp01((At(local - r.min() - offset_, axis())) / length);
  SetNormalizedValue(reversed() ? 1 - along : along);
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* fill = fillRect_.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    Image* image = fill->GetComponent<Image>();
    // A filled image is cut by its fill amount, so its rect keeps spanning the whole area;
    // otherwise the anchors shrink it. At n = 0.3 they span 0..0.3, or 0.7..1 when reversed.
    if (image && image->type == Image::Type::Filled) {
      image->SetFillAmount(n);
    } else if (reversed()) {
      At(lo, a) = 1 - n;
    } else {
      At(hi, a) = n;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect_.get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Equal anchors pin the handle to one point along the axis, while across it the anchors still
    // stretch from 0 to 1.
    At(lo, a) = At(hi, a) = reversed() ? 1 - n : n;
    handle->SetAnchors(lo, hi);
  }
}

}  // namespace ng
