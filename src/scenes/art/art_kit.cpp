#include "scenes/art/art_kit.h"

#include <cmath>

namespace ng::scenes::art {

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
  for (int i = 0; i <= 2 * points; ++i) {
    const float a = (startDeg + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDeg2Rad;
    out.push_back(center + Vector2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outer : inner));
  }
  return out;
}

Outline Mirrored(const Outline& rightHalf) {
  Outline out = rightHalf;
  for (auto it = rightHalf.rbegin(); it != rightHalf.rend(); ++it)
    if (it->x > 0) out.push_back({-it->x, it->y});
  return out;
}

Outline Placed(Outline points, Vector2 by, float scale) {
  for (Vector2& p : points) p = p * scale + by;
  return points;
}

Outline Closed(Outline points) {
  if (!points.empty()) points.push_back(points.front());
  return points;
}

ArtShape Body(Outline outline, Role role, Color color, float shade) {
  return ArtShape::Polygon(std::move(outline), role, Dim(color, shade));
}

ArtShape Edge(Outline outline, float width, Role role, Color color) {
  return ArtShape::Stroke(Closed(std::move(outline)), width, role, color, true);
}

ArtShape Line(Outline points, float width, Role role, Color color) {
  return ArtShape::Stroke(std::move(points), width, role, color, true);
}

ArtShape Lit(Outline outline, Role role, Color color) { return ArtShape::Polygon(std::move(outline), role, color, true); }

ArtShape Dot(Vector2 center, float radius, Role role, Color color) {
  return ArtShape::Circle(center, radius, role, color, true);
}

// Two discs in one shape: the light falls off in a step instead of ending at one hard edge.
ArtShape Halo(Vector2 center, float radius, Role role, Color color, float strength) {
  ArtShape halo = ArtShape::Circle(center, radius, role, WithAlpha(color, color.a * strength / 2), true);
  const ArtShape inner = ArtShape::Circle(center, radius * 0.55f, role);
  halo.triangles.insert(halo.triangles.end(), inner.triangles.begin(), inner.triangles.end());
  return halo;
}

void Add(std::string name, std::vector<ArtShape> shapes) { VectorArtRegistry::Add(std::move(name), {std::move(shapes)}); }

}  // namespace ng::scenes::art
