/*
 * Converts between screen points, widget rects and target pixels for the UI drawing code. A
 * ViewMapping holds the view and its two scales; QuadOf sends a widget's world corners through the
 * camera and then through that mapping, and the resulting WidgetQuad answers questions about
 * points and bounds in pixels.
 */
#include "platform/backend/sdl/ui_geometry.h"

#include <algorithm>
#include <cmath>

#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ng {

ViewMapping::ViewMapping(const SDL_Rect& view)
    : view_(view),
      sx_(static_cast<float>(view.w) / static_cast<float>(Screen::width())),
      sy_(static_cast<float>(view.h) / static_cast<float>(Screen::height())) {}

SDL_FPoint ViewMapping::ToPixels(Vector2 screen) const {
  // Screen y is measured up from the view's bottom edge: with the view at y 100, height 800 and
  // scale 0.5, screen y 200 lands on 800.
  return {static_cast<float>(view_.x) + screen.x * sx_,
          static_cast<float>(view_.y) + static_cast<float>(view_.h) - screen.y * sy_};
}

SDL_Rect ViewMapping::ToPixels(const Rect& screen) const {
  const SDL_FPoint a = ToPixels(screen.min()), b = ToPixels(screen.max());
  const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
  // The flip makes the screen rect's lower edge the larger pixel y, so the corners are sorted
  // again.
  const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
  const int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
  const int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
  return {x0, y0, x1 - x0, y1 - y0};
}

SDL_FPoint WidgetQuad::At(Vector2 f) const {
  auto lerp = [](SDL_FPoint p, SDL_FPoint q, float t) { return SDL_FPoint{p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; };
  // Walks along the bottom and the top edge by f.x, then between those two points by f.y.
  return lerp(lerp(corners[0], corners[3], f.x), lerp(corners[1], corners[2], f.x), f.y);
}

SDL_FRect WidgetQuad::Bounds() const {
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const SDL_FPoint& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

WidgetQuad QuadOf(const RectTransform& rt, const Camera* cam, const ViewMapping& mapping) {
  WidgetQuad q;
  Vector3 world[4];
  rt.GetWorldCorners(world);
  for (int i = 0; i < 4; ++i) q.corners[i] = mapping.ToPixels(RectTransformUtility::WorldToScreenPoint(cam, world[i]));
  // Measured on a unit step up from the pivot, so an empty rect still has a scale.
  const SDL_FPoint o = mapping.ToPixels(RectTransformUtility::WorldToScreenPoint(cam, rt.TransformPoint({0, 0, 0})));
  const SDL_FPoint u = mapping.ToPixels(RectTransformUtility::WorldToScreenPoint(cam, rt.TransformPoint({0, 1, 0})));
  // Measured along the rect's up axis alone, so a widget stretched only sideways keeps its font
  // size.
  q.unitPixels = std::hypot(u.x - o.x, u.y - o.y);
  return q;
}

int FontPixelSize(int fontSize, float unitPixels) {
  return std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize) * unitPixels)));
}

}  // namespace ng
