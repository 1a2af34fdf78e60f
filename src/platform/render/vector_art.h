// Engine-side vector art: named entries of filled polygons, circles and
// strokes in the drawn object's local units (1 unit = 1 world unit at scale
// 1, y up). Each shape takes its colour from itself or from one of the
// material's colours, and may glow (drawn additively). Shapes are cut into
// triangles when the entry is added, so drawing only transforms points.
//
// The game fills the registry by name (sprite and mesh names); a name with no
// entry draws a plain fallback shape in the material colour and is logged once.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace ng {

class Material;

// Where a shape's colour comes from; `ArtShape::color` multiplies it.
enum class ArtColorRole {
  Own,            // the shape's colour, times a sprite renderer's colour
  MaterialColor,  // "_Color"
  Emission,       // "_EmissionColor"
  Tint,           // "_TintColor"
};

struct ArtShape {
  ArtColorRole role = ArtColorRole::Own;
  Color color = Color::white();
  bool glow = false;
  // Triangle list (three points per triangle), local units.
  std::vector<Vector2> triangles;

  // A filled polygon; points go round its outline and every point must see
  // the whole outline from the first one (convex, or a star seen from point 0).
  static ArtShape Polygon(std::vector<Vector2> outline, ArtColorRole role, Color color = Color::white(),
                          bool glow = false);
  static ArtShape Circle(Vector2 center, float radius, ArtColorRole role, Color color = Color::white(),
                         bool glow = false);
  // A ring between `radius - width / 2` and `radius + width / 2`.
  static ArtShape Ring(Vector2 center, float radius, float width, ArtColorRole role, Color color = Color::white(),
                       bool glow = false);
  // A polyline `width` units thick; fewer than two points draw nothing.
  static ArtShape Stroke(std::vector<Vector2> points, float width, ArtColorRole role, Color color = Color::white(),
                         bool glow = false);
};

struct VectorArt {
  std::vector<ArtShape> shapes;  // drawn in order
};

class VectorArtRegistry {
 public:
  // Adds or replaces the entry `name`.
  static void Add(std::string name, VectorArt art);
  // The entry, or nullptr.
  static const VectorArt* Find(std::string_view name);
  // The entry, or the fallback shape (logging the first miss of each name).
  static const VectorArt& Resolve(std::string_view name);
  // A plain square in the material colour.
  static const VectorArt& Fallback();
  // Forgets every entry and every logged miss (tests).
  static void Clear();
  // Goes up on every Add and Clear, so whoever keeps what it drew from an
  // entry can tell that the entry may have changed.
  static uint64_t Revision();
};

// The material colour property a role reads; nullptr for Own.
const char* RoleProperty(ArtColorRole role);

// The colour a shape draws with on a renderer whose material is `material`;
// `rendererColor` is a sprite renderer's colour (white for other renderers).
// A material colour that is not set reads as `rendererColor`.
Color ShapeColor(const ArtShape& shape, const Material& material, Color rendererColor);

}  // namespace ng
