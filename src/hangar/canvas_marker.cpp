/*
 * Moves a canvas marker to where a world object appears on screen, by rescaling its screen point
 * to canvas units around the centre.
 */
#include "hangar/canvas_marker.h"

#include "flow/ui_canvas.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"

namespace ng {

void PlaceMarkerOver(SceneObject* marker, const SceneObject* worldObject) {
  Camera* camera = Camera::main();
  UICanvas* hangar = UICanvas::Instance();
  auto* rect = marker ? dynamic_cast<RectTransform*>(marker->transform()) : nullptr;
  auto* canvasRect = hangar ? dynamic_cast<RectTransform*>(hangar->transform()) : nullptr;
  if (!camera || !rect || !canvasRect || !worldObject) return;
  const Vector3 screen = camera->WorldToScreenPoint(worldObject->transform()->position());
  const int w = Screen::width(), h = Screen::height();
  // Both sizes are divisors below.
  if (w <= 0 || h <= 0) return;
  const Vector2 canvas = canvasRect->sizeDelta();
  // With a canvas 1280 wide on a screen 1920 wide, screen x 1440 gives 1280 × (1440 − 960) / 1920
  // = 320.
  rect->SetAnchoredPosition({canvas.x * (screen.x - static_cast<float>(w / 2)) / static_cast<float>(w),
                             canvas.y * (screen.y - static_cast<float>(h / 2)) / static_cast<float>(h)});
}

}  // namespace ng
