/*
 * Turns points into coloured shapes for the vector art registry. The outline builders return plain
 * point lists, Body and Lit fill them as polygons, and Edge and Line turn them into triangle
 * strips through Strip. Add hands the finished shapes to the registry under a name.
 */
#include "scenes/art/art_kit.h"

#include <algorithm>
#include <cmath>

namespace ng::scenes::art {
namespace {

// A polyline `width` thick as one strip with mitred joints, so lit edges
// have no notches at their corners (and no doubled light where segments
// would overlap). Very sharp corners are cut at twice the half width.
std::vector<Vector2> StripTriangles(const Outline& points, float width, bool closed) {
  const size_t n = points.size();
  std::vector<Vector2> left, right;
  auto normal = [](Vector2 a, Vector2 b) {
    const Vector2 d = b - a;
    const float len = d.magnitude();
    // The direction turned a quarter anticlockwise: (1, 0) gives (0, 1). Coinciding points give a
    // zero normal instead of a division by zero.
    return len > 0 ? Vector2{-d.y / len, d.x / len} : Vector2{};
  };
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
    // Adding n before subtracting 1 keeps the unsigned index from wrapping at i = 0.
    const Vector2 before = hasPrev ? normal(points[(i + n - 1) % n], points[i]) : Vector2{};
    const Vector2 after = hasNext ? normal(points[i], points[(i + 1) % n]) : Vector2{};
    Vector2 miter = before + after;
    const float len = miter.magnitude();
    // At an open end one normal is zero, so the other is used alone and the end is cut square.
    // Where the line doubles straight back the normals cancel, and the next segment's normal is
    // taken.
    miter = len > 1e-6f ? miter / len : (hasNext ? after : before);
    const float cosHalf = Vector2::Dot(miter, hasNext ? after : before);
    // Dividing by the cosine of half the turn keeps the full width through a corner: at 90 degrees
    // and width 0.2 the reach is 0.1 / 0.707, about 0.141.
    const float reach = width / 2 / std::max(cosHalf, 0.5f);
    left.push_back(points[i] + miter * reach);
    right.push_back(points[i] - miter * reach);
  }
  std::vector<Vector2> triangles;
  const size_t segments = closed ? n : n - 1;
  for (size_t i = 0; i < segments; ++i) {
    const size_t j = (i + 1) % n;
    // Two triangles per segment; neighbouring segments share their joint points, so the strip has
    // no gaps.
    triangles.insert(triangles.end(), {left[i], left[j], right[j], left[i], right[j], right[i]});
  }
  return triangles;
}

ArtShape Strip(const Outline& points, float width, bool closed, Role role, Color color) {
  ArtShape s{role, color, true, {}};
  // Fewer than two points give an empty shape; with none, n - 1 in StripTriangles would wrap
  // round.
  if (points.size() >= 2) s.triangles = StripTriangles(points, width, closed);
  return s;
}

}  // namespace

Outline RegularPolygon(int n, float radius, float startDeg, Vector2 center) {
  Outline out;
  for (int i = 0; i < n; ++i) {
    const float a = (startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * kDeg2Rad;
    out.push_back(center + Vector2{std::cos(a), std::sin(a)} * radius);
  }
  return out;
}

Outline Star(int points, float outer, float inner, float startDeg, Vector2 center) {
  Outline out{center};
  // The last step repeats the first tip to close the fan: 5 points give the centre plus 11 rim
  // points, 36 degrees apart.
  for (int i = 0; i <= 2 * points; ++i) {
    const float a = (startDeg + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDeg2Rad;
    out.push_back(center + Vector2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outer : inner));
  }
  return out;
}

Outline Mirrored(const Outline& rightHalf) {
  Outline out = rightHalf;
  // Points on the axis are not mirrored, so tip and tail are not doubled: four points with two on
  // the axis become six.
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it)
    if (it->x > 0) out.push_back({-it->x, it->y});
  return out;
}

Outline Placed(Outline points, Vector2 by, float scale) {
  for (Vector2& p : points) p = p * scale + by;
  return points;
}

Outline Spiral(float turns, float inner, float outer, int steps) {
  Outline out;
  for (int i = 0; i <= steps; ++i) {
    // `steps` must not be 0, which would divide zero by zero.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    const float a = t * turns * 2 * kPi;
    out.push_back(Vector2{std::cos(a), std::sin(a)} * (inner + (outer - inner) * t));
  }
  return out;
}

ArtShape Body(Outline outline, Role role, Color color, float shade) {
  return ArtShape::Polygon(std::move(outline), role, Dim(color, shade));
}

ArtShape Edge(Outline outline, float width, Role role, Color color) { return Strip(outline, width, true, role, color); }

ArtShape Line(Outline points, float width, Role role, Color color) { return Strip(points, width, false, role, color); }

ArtShape Lit(Outline outline, Role role, Color color) { return ArtShape::Polygon(std::move(outline), role, color, true); }

ArtShape Dot(Vector2 center, float radius, Role role, Color color) {
  return ArtShape::Circle(center, radius, role, color, true);
}

// Two discs in one shape: the light falls off in a step instead of ending at one hard edge.
ArtShape Halo(Vector2 center, float radius, Role role, Color color, float strength) {
  // Half the strength, because the inner disc is laid over it and adds the same light again: 0.2
  // at full alpha gives 0.1 in the ring and 0.2 inside.
  ArtShape halo = ArtShape::Circle(center, radius, role, WithAlpha(color, color.a * strength / 2), true);
  const ArtShape inner = ArtShape::Circle(center, radius * 0.55f, role);
  halo.triangles.insert(halo.triangles.end(), inner.triangles.begin(), inner.triangles.end());
  return halo;
}

std::vector<ArtShape> Scaled(std::vector<ArtShape> shapes, float k) {
  // Works on finished triangles, not outlines, so strokes scale too.
  for (ArtShape& shape : shapes)
    for (Vector2& p : shape.triangles) p = p * k;
  return shapes;
}

void Add(std::string name, std::vector<ArtShape> shapes) { VectorArtRegistry::Add(std::move(name), {std::move(shapes)}); }

}  // namespace ng::scenes::art
