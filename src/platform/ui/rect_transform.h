// The transform of widgets and canvases: a rectangle laid out in the parent's
// rectangle by anchors, a pivot, an anchored position and a size delta.
//
// localPosition stays the stored truth, so transform tweens and world
// positions work on widgets as on any object. The anchored position is
// derived: localPosition.xy minus the anchor reference point, which is the
// anchor box (anchorMin..anchorMax of the parent's rect) sampled at the pivot.
//
// Each rect transform remembers the parent rect it was last laid out in.
// Whenever a rect changes (its own setters, a canvas refit, a parent change
// through re-parenting or copying) the children that are rect transforms are
// laid out again, keeping their anchored positions: their localPosition moves
// with the anchor reference point, and their own children follow in turn.
#pragma once

#include "platform/core/transform.h"

namespace ng {

class RectTransform : public Transform {
 public:
  NG_CLONEABLE(RectTransform)

  enum class Axis { Horizontal, Vertical };

  // Anchors and pivot are fractions of the parent's rect and of this rect.
  // Changing them keeps the anchored position and the size delta.
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);

  // Pivot position relative to the anchor reference point, parent units.
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  // Size minus the anchor box size, parent units.
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Sets the size along `axis` in parent units, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Lower-left and upper-right corners relative to the anchor box corners.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space; (0, 0) is the pivot.
  Rect rect() const;
  // The parent's rect, or an empty rect at the origin when the parent is no
  // rect transform.
  Rect parentRect() const;
  // Corners in local (z = 0) or world space: bottom left, top left, top
  // right, bottom right.
  void GetLocalCorners(Vector3 out[4]) const;
  void GetWorldCorners(Vector3 out[4]) const;

 protected:
  void OnParentChanged(bool keptWorld) override;

 private:
  Rect RectIn(Rect parent) const;
  Vector2 AnchorReference(Rect parent) const;
  // Applies `change` to anchors, pivot or size delta, keeping the anchored
  // position, then lays the children out again.
  template <class F>
  void Edit(F change);
  // The parent's rect changed from the remembered one: keep the anchored
  // position in the new one and pass the change on.
  void FollowParent();
  void LayOutChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  Rect laidOutIn_{};  // the parent rect the local position was last placed in
};

}  // namespace ng
