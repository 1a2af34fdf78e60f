/*
 * Turns polygons, circles, rings and strokes into flat triangle lists and keeps finished art in
 * one registry under its name. The shape builders carry role and colour along unchanged and add
 * points in threes. Add and Clear change the registry and raise its revision, while Resolve looks
 * a name up and falls back to a plain square. At drawing time ShapeColor multiplies a shape's
 * colour with one from the material or the renderer.
 */
#include "platform/render/vector_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/log.h"
#include "platform/render/material.h"

namespace ng {
namespace {


// Enough segments that a circle looks round at the battle's 60 pixels a unit
// (a unit circle bends by under a pixel per segment), and no more: the
// software renderer pays for every triangle.
int CircleSegments(float radius) { return std::clamp(static_cast<int>(radius * 24), 8, 32); }

struct Registry {
  std::map<std::string, VectorArt, std::less<>> entries;
  std::set<std::string, std::less<>> missesLogged;
  uint64_t revision = 0;
};

// Built on first use, so art can be added during static initialisation without depending on the
// order of source files.
Registry& TheRegistry() {
  static Registry r;
  return r;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Splits the quad along its a-c diagonal; the corners must follow the outline in order, or the two
// triangles overlap.
void AddQuad(std::vector<Vector2>& out, Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  out.insert(out.end(), {a, b, c, a, c, d});
}

}  // namespace

ArtShape ArtShape::Polygon(std::vector<Vector2> outline, ArtColorRole role, Color color, bool glow) {
  ArtShape s{role, color, glow, {}};
  // A fan from point 0: a square becomes (0, 1, 2) and (0, 2, 3). Writing i + 1 < size avoids
  // subtracting from an unsigned size, so an empty outline simply gives no triangles.
  for (size_t i = 1; i + 1 < outline.size(); ++i) s.triangles.insert(s.triangles.end(), {outline[0], outline[i], outline[i + 1]});
  return s;
}

ArtShape ArtShape::Circle(Vector2 center, float radius, ArtColorRole role, Color color, bool glow) {
  ArtShape s{role, color, glow, {}};
  // Radius 0.5 gives 12 segments; radius 0.2 would give 4 and is raised to 8, and radius 2 would
  // give 48 and is cut to 32.
  const int n = CircleSegments(radius);
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(n);
    s.triangles.insert(s.triangles.end(), {center, center + Vector2{std::cos(a0), std::sin(a0)} * radius,
                                           center + Vector2{std::cos(a1), std::sin(a1)} * radius});
  }
  return s;
}

ArtShape ArtShape::Ring(Vector2 center, float radius, float width, ArtColorRole role, Color color, bool glow) {
  ArtShape s{role, color, glow, {}};
  const int n = CircleSegments(radius);
  // Radius 1 and width 0.5 span 0.75 to 1.25. When the width exceeds twice the radius the inner
  // edge stops at 0, giving a disc; a negative inner radius would put points across the centre.
  const float inner = std::max(0.0f, radius - width / 2), outer = radius + width / 2;
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    const float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(n);
    const Vector2 d0{std::cos(a0), std::sin(a0)}, d1{std::cos(a1), std::sin(a1)};
    AddQuad(s.triangles, center + d0 * inner, center + d0 * outer, center + d1 * outer, center + d1 * inner);
  }
  return s;
}

ArtShape ArtShape::Stroke(std::vector<Vector2> points, float width, ArtColorRole role, Color color, bool glow) {
  ArtShape s{role, color, glow, {}};
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vector2 d = points[i + 1] - points[i];
    const float len = d.magnitude();
    // A repeated point has no direction, and its zero length would be a divisor below.
    if (len <= 0) continue;
    // The perpendicular, scaled to half the width: from (0, 0) to (4, 0) at width 2 it is (0, 4) *
    // 0.25 = (0, 1), so the quad runs from y = -1 to y = 1.
    const Vector2 n = Vector2{-d.y, d.x} * (width / 2 / len);
    AddQuad(s.triangles, points[i] + n, points[i + 1] + n, points[i + 1] - n, points[i] - n);
  }
  return s;
}

void VectorArtRegistry::Add(std::string name, VectorArt art) {
  // Replacing assigns into the existing map node, so a pointer from Find stays valid and sees the
  // new art; Clear ends its life.
  TheRegistry().entries.insert_or_assign(std::move(name), std::move(art));
  ++TheRegistry().revision;
}

const VectorArt* VectorArtRegistry::Find(std::string_view name) {
  auto& entries = TheRegistry().entries;
  auto it = entries.find(name);
  return it == entries.end() ? nullptr : &it->second;
}

const VectorArt& VectorArtRegistry::Resolve(std::string_view name) {
  if (const VectorArt* art = Find(name)) return *art;
  auto& misses = TheRegistry().missesLogged;
  if (misses.find(name) == misses.end()) {
    misses.emplace(name);
    Log::Warning("Art: no entry \"" + std::string(name) + "\", drawing a plain shape");
  }
  return Fallback();
}

const VectorArt& VectorArtRegistry::Fallback() {
  static const VectorArt square{
      {ArtShape::Polygon({{-0.3f, -0.3f}, {0.3f, -0.3f}, {0.3f, 0.3f}, {-0.3f, 0.3f}}, ArtColorRole::MaterialColor)}};
  return square;
}

void VectorArtRegistry::Clear() {
  TheRegistry().entries.clear();
  TheRegistry().missesLogged.clear();
  ++TheRegistry().revision;
}

uint64_t VectorArtRegistry::Revision() { return TheRegistry().revision; }

const char* RoleProperty(ArtColorRole role) {
  switch (role) {
    case ArtColorRole::MaterialColor:
      return "_Color";
    case ArtColorRole::Emission:
      return "_EmissionColor";
    case ArtColorRole::Tint:
      return "_TintColor";
    case ArtColorRole::Own:
      break;
  }
  return nullptr;
}

Color ShapeColor(const ArtShape& shape, const Material& material, Color rendererColor) {
  const char* property = RoleProperty(shape.role);
  // The renderer's colour is used only in place of a material colour, never on top of one.
  const Color base = property && material.HasProperty(property) ? material.GetColor(property) : rendererColor;
  return Multiply(shape.color, base);
}

}  // namespace ng
