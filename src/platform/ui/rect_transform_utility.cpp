/*
 * Converts between screen points, world points and rect-local points, with or without a camera.
 * The queries that start from a screen point turn it into a line with ScreenLine and intersect
 * that with the rect's plane in Meet; the opposite direction projects world corners through
 * WorldToScreenPoint. Output arguments are written only when the function returns true.
 */
#include "platform/ui/rect_transform_utility.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ng {
namespace {
struct Line {
  Vector3 origin;
  Vector3 direction;
  bool forwardOnly;  // camera rays start at the camera
};

// With a camera only the origin depends on the screen point; the direction is the camera's forward
// for every point, so the lines run parallel. Without one the line extends both ways, so rects at
// negative z are met too.
Line ScreenLine(Vector2 screen, const Camera* cam) {
  if (!cam) return {{screen.x, screen.y, 0}, Vector3::forward(), false};
  return {cam->ScreenToWorldPoint({screen.x, screen.y, 0}), cam->transform()->forward(), true};
}

// Meets the plane through `point` with normal `normal`.
bool Meet(const Line& line, Vector3 point, Vector3 normal, Vector3& hit) {
  const float denom = Vector3::Dot(line.direction, normal);
  if (std::fabs(denom) < 1e-8f) return false;
  // The normal's length and sign cancel out in this division, so callers may pass one that is not
  // normalized or that faces either way.
  const float t = Vector3::Dot(point - line.origin, normal) / denom;
  if (line.forwardOnly && t < 0) return false;
  hit = line.origin + line.direction * t;
  return true;
}
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen,
                                                              const Camera* cam, Vector3& world) {
  return Meet(ScreenLine(screen, cam), rt.position(), rt.rotation() * Vector3::back(), world);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen,
                                                              const Camera* cam, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rt, screen, cam, world)) return false;
  local = rt.InverseTransformPoint(world);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* cam) {
  // Solved on the world corners so that scale, rotation and even skew from
  // the parents count, and a collapsed rect hits nothing.
  Vector3 c[4];
  rt.GetWorldCorners(c);
  const Vector3 ex = c[3] - c[0];
  const Vector3 ey = c[1] - c[0];
  const Vector3 normal = Vector3::Cross(ex, ey);
  // The cross product's length is the area spanned by the two edges, so this rejects areas under
  // 1e-6.
  if (normal.sqrMagnitude() < 1e-12f) return false;
  Vector3 hit;
  if (!Meet(ScreenLine(screen, cam), c[0], normal, hit)) return false;
  // hit - c0 = a ex + b ey, by the normal equations.
  const Vector3 w = hit - c[0];
  const float xx = Vector3::Dot(ex, ex), xy = Vector3::Dot(ex, ey), yy = Vector3::Dot(ey, ey);
  const float wx = Vector3::Dot(w, ex), wy = Vector3::Dot(w, ey);
  const float det = xx * yy - xy * xy;
  if (std::fabs(det) < 1e-12f) return false;
  // For edges (100, 0) and (20, 50) and w (60, 25), det is 25,000,000 and both a and b come out as
  // 0.5, the centre of the skewed rect.
  const float a = (wx * yy - wy * xy) / det;
  const float b = (wy * xx - wx * xy) / det;
  // The half-open range keeps two rects that share an edge from both claiming a point on it.
  return a >= 0 && a < 1 && b >= 0 && b < 1;
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
  return cam ? Vector2(cam->WorldToScreenPoint(world)) : Vector2(world);
}

Camera* RectTransformUtility::EventCameraOf(const RectTransform& rt) {
  // The search starts at the object itself and passes over disabled canvases; the camera comes
  // from the root of the first enabled one.
  for (const SceneObject* o = rt.gameObject(); o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return c->rootCanvas()->eventCamera();
  return nullptr;
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rt) {
  const Camera* cam = EventCameraOf(rt);
  Vector3 c[4];
  rt.GetWorldCorners(c);
  Vector2 lo = WorldToScreenPoint(cam, c[0]), hi = lo;
  // All four corners are needed, since under rotation any of them can be the extreme one.
  for (int i = 1; i < 4; ++i) {
    const Vector2 p = WorldToScreenPoint(cam, c[i]);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace ng
