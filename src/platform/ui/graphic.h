// Something a canvas draws: the base of Image and Text. The backend draws
// `color` multiplied by `tint` (set by widgets: a selectable's state colour,
// a toggle's check mark shown or hidden); raycast targets receive pointers.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

class Canvas;
class Camera;
class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color = Color::white();
  // Whether pointers can hit this graphic (and so be blocked by it).
  bool raycastTarget = true;

  // Multiplier on `color` owned by widgets; white by default.
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }
  // color × tint, what the backend draws.
  Color drawColor() const;

  // The object's transform, or nullptr when it is a plain Transform.
  RectTransform* rectTransform() const;
  // The nearest enabled canvas up the parent chain.
  Canvas* canvas() const;

  // Whether a screen point falls inside the rect, seen through `eventCamera`
  // (nullptr: an overlay, world = screen pixels). Clipping is not included.
  bool ContainsScreenPoint(Vector2 screen, const Camera* eventCamera) const;

 private:
  Color tint_ = Color::white();
};

}  // namespace ng
