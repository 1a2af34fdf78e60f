// A value between minValue and maxValue picked by dragging along the slider.
// A press on the track jumps the value to the pointer; a press on the handle
// keeps the handle's grip offset. The fill rect is stretched (or a Filled
// fill image filled) and the handle anchored at the normalised value.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace ng {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  NG_CLONEABLE(Slider)

  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Called with the new value whenever it changes (not for SetValueWithoutNotify).
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to min..max, rounded when wholeNumbers.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 from min to max (0 when min == max).
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  RectTransform* fillRect() const { return fillRect_.get(); }
  void SetFillRect(RectTransform* rt);
  RectTransform* handleRect() const { return handleRect_.get(); }
  void SetHandleRect(RectTransform* rt);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  // The value follows from the first move, with no drag threshold.
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  int axis() const;
  bool reversed() const;
  // The rect pointer positions are measured in: the handle's parent, else
  // the fill's parent, else the slider itself.
  RectTransform* clickRect() const;
  void UpdateDrag(const PointerEventData& e, const Camera* cam);
  void UpdateVisuals();

  float minValue_ = 0;
  float maxValue_ = 1;
  float value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fillRect_;
  Ref<RectTransform> handleRect_;
  Vector2 offset_;  // grip on the handle, handle-local units
};

}  // namespace ng
