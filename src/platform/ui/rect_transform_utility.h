// Screen-point geometry for rect transforms. `cam` is the canvas's event
// camera: nullptr for screen-overlay canvases, whose world space is screen
// pixels (a screen point is a line along +z there); with a camera, a screen
// point is the camera's ray through it.
#pragma once

#include "platform/core/math.h"

namespace ng {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // Where the screen point's line meets the rect's plane, in the rect's local
  // space; false when the line runs parallel to the plane (or meets it behind
  // the camera).
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam,
                                                 Vector2& local);
  // The same meeting point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam,
                                                 Vector3& world);
  // Whether the screen point falls inside the rect (min edges inclusive, max
  // edges exclusive); a rect scaled to nothing contains no point.
  static bool RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* cam);
  // A world point on the screen, pixels from the bottom left.
  static Vector2 WorldToScreenPoint(const Camera* cam, Vector3 world);
  // Bounding box of the rect's corners on the screen, through the camera of
  // the canvas it sits in (as an overlay when it sits in none).
  static Rect ScreenRect(const RectTransform& rt);
  // The event camera of the canvas `rt` sits in; nullptr for overlays.
  static Camera* EventCameraOf(const RectTransform& rt);
};

}  // namespace ng
