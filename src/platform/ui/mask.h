// Rectangular clipping of widget subtrees. A RectMask2D or a Mask clips the
// drawing and the pointer hits of everything under its object to its rect; a
// ScrollRect clips what lies under its viewport. Clip rects are screen rects
// in pixels (the bounding box of the rect's corners on the screen).
#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

class SceneObject;

class RectMask2D final : public Behaviour {
 public:
  NG_CLONEABLE(RectMask2D)

  // The object's rect on the screen, pixels.
  Rect clipRect() const;
};

// Clips to the rect of its object; the graphic on the object is the mask and
// is drawn only with showMaskGraphic.
class Mask final : public Behaviour {
 public:
  NG_CLONEABLE(Mask)

  bool showMaskGraphic = true;
  Rect clipRect() const;
};

// The screen rect `o` is clipped to: the intersection of every enabled mask
// on it or above it and of every scroll viewport it sits in; nullopt when
// nothing clips it.
std::optional<Rect> ClipRectOf(const SceneObject& o);

}  // namespace ng
