#include "platform/backend/sdl/image_fill.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/image.h"

namespace ng {
namespace {
constexpr float kPi = 3.14159265358979f;

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Where the ray from `c` at `angle` (radians) leaves the unit square.
Vector2 Exit(Vector2 c, float angle) {
  const Vector2 d{std::cos(angle), std::sin(angle)};
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
  return {std::clamp(c.x + d.x * t, 0.0f, 1.0f), std::clamp(c.y + d.y * t, 0.0f, 1.0f)};
}

// The pie slice of the unit square seen from `c`, counter-clockwise from
// `from` over `sweep` radians (sweep ≥ 0), as a fan: centre, then the rim.
std::vector<Vector2> Slice(Vector2 c, float from, float sweep) {
  std::vector<Vector2> out{c, Exit(c, from)};
  // Rim corners lie at these angles from the centre; add those inside the sweep in order.
  std::vector<float> cornerOffsets;
  for (Vector2 k : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) {
    const Vector2 v = k - c;
    if (v.magnitude() < 1e-6f) continue;
    float off = std::atan2(v.y, v.x) - from;
    while (off < 0) off += 2 * kPi;
    while (off >= 2 * kPi) off -= 2 * kPi;
    if (off > 1e-5f && off < sweep - 1e-5f) cornerOffsets.push_back(off);
  }
  std::sort(cornerOffsets.begin(), cornerOffsets.end());
  for (float off : cornerOffsets) out.push_back(Exit(c, from + off));
  out.push_back(Exit(c, from + sweep));
  return out;
}

// Sutherland–Hodgman: the part of convex `subject` left of the directed edge a→b.
std::vector<Vector2> KeepLeftOf(const std::vector<Vector2>& subject, Vector2 a, Vector2 b) {
  auto side = [a, b](Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
  std::vector<Vector2> out;
  for (size_t i = 0; i < subject.size(); ++i) {
    const Vector2 p = subject[i], q = subject[(i + 1) % subject.size()];
    const float sp = side(p), sq = side(q);
    if (sp >= 0) out.push_back(p);
    if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
  }
  return out;
}

std::vector<Vector2> Radial(const Image& image, float amount) {
  const int o = ((image.fillOrigin % 4) + 4) % 4;
  Vector2 centre;
  float start = 0, range = 0;  // the full range: counter-clockwise from `start`, radians
  switch (image.fillMethod) {
    case Image::FillMethod::Radial90: {
      static constexpr Vector2 kCorner[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      centre = kCorner[o];
      start = o * -0.5f * kPi;  // bottom left covers 0..90°, each next corner turns a quarter clockwise
      range = 0.5f * kPi;
      break;
    }
    case Image::FillMethod::Radial180: {
      static constexpr Vector2 kEdge[4] = {{0.5f, 0}, {1, 0.5f}, {0.5f, 1}, {0, 0.5f}};
      centre = kEdge[o];
      start = o * 0.5f * kPi;  // the bottom edge sweeps the upper half 0..180°
      range = kPi;
      break;
    }
    default: {
      static constexpr float kStart[4] = {-0.5f, 0, 0.5f, 1};  // bottom, right, top, left
      centre = {0.5f, 0.5f};
      start = kStart[o] * kPi;
      range = 2 * kPi;
      break;
    }
  }
  const float sweep = range * amount;
  // Clockwise fills start at the far end of the range and run backwards.
  return Slice(centre, image.fillClockwise ? start + range - sweep : start, sweep);
}
}  // namespace

std::vector<Vector2> ImageFillPolygon(const Image& image) {
  if (image.type != Image::Type::Filled || image.fillAmount() >= 1) return Box(0, 0, 1, 1);
  const float a = image.fillAmount();
  if (a <= 0) return {};
  switch (image.fillMethod) {
    case Image::FillMethod::Horizontal:
      return image.fillOrigin == 1 ? Box(1 - a, 0, 1, 1) : Box(0, 0, a, 1);
    case Image::FillMethod::Vertical:
      return image.fillOrigin == 1 ? Box(0, 1 - a, 1, 1) : Box(0, 0, 1, a);
    default:
      return Radial(image, a);
  }
}

std::vector<Vector2> FanTriangles(const std::vector<Vector2>& polygon) {
  std::vector<Vector2> out;
  for (size_t i = 1; i + 1 < polygon.size(); ++i) out.insert(out.end(), {polygon[0], polygon[i], polygon[i + 1]});
  return out;
}

std::vector<Vector2> ClipTriangles(const std::vector<Vector2>& triangles, const std::vector<Vector2>& polygon) {
  const std::vector<Vector2> pieces = FanTriangles(polygon);  // convex, so each clips in one pass
  std::vector<Vector2> out;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    Vector2 a = triangles[t], b = triangles[t + 1], c = triangles[t + 2];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < 0) std::swap(b, c);  // make it counter-clockwise
    for (size_t k = 0; k + 2 < pieces.size(); k += 3) {
      const Vector2 p = pieces[k], q = pieces[k + 1], r = pieces[k + 2];
      if ((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x) < 1e-9f) continue;  // a sliver of the fan: no edges to clip by
      std::vector<Vector2> part{a, b, c};
      for (int e = 0; e < 3 && part.size() >= 3; ++e) part = KeepLeftOf(part, pieces[k + e], pieces[k + (e + 1) % 3]);
      if (part.size() >= 3) {
        const std::vector<Vector2> fan = FanTriangles(part);
        out.insert(out.end(), fan.begin(), fan.end());
      }
    }
  }
  return out;
}

}  // namespace ng
