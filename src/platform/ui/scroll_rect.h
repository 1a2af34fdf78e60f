// A scroll view: dragging moves the content by the pointer's movement,
// measured in the viewport's units, and the viewport clips it.
//
// Bounds are compared in the viewport's local space. Content smaller than the
// viewport counts as viewport-sized, placed by its pivot. Movement types:
// Unrestricted lets the content go anywhere; Clamped stops it at the bounds;
// Elastic lets a drag pull it past them with growing resistance and springs it
// back after release (over about `elasticity` seconds). With inertia the
// content keeps the release velocity, losing all but decelerationRate of it
// per second. Movement after release runs in LateUpdate on unscaled time, so
// a paused game still scrolls.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_event.h"

namespace ng {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  NG_CLONEABLE(ScrollRect)

  enum class MovementType { Unrestricted, Elastic, Clamped };

  Ref<RectTransform> content;
  // nullptr: the scroll rect's own rect is the viewport.
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;
  // Called with normalizedPosition after a frame in which the content moved.
  UIEvent<Vector2> onValueChanged;

  RectTransform* viewRect() const;
  // The viewport's screen rect in pixels: what the content is clipped to.
  Rect clipRect() const;

  // 0..1 per axis: 0 shows the content's left / bottom end, 1 its right / top.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return NormalizedOn(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedOn(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedOn(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedOn(v, 1); }

  // Content units per second.
  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Box {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
  };
  Box ViewBounds() const;
  Box ContentBounds() const;
  // How far the content must move to honour the bounds after moving by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  float NormalizedOn(int axis) const;
  void SetNormalizedOn(float value, int axis);
  bool LocalCursor(const PointerEventData& e, Vector2& local) const;

  bool dragging_ = false;
  Vector2 velocity_;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 prevPosition_;
};

}  // namespace ng
