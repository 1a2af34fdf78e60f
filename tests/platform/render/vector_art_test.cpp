/*
 * Checks vector art from outline to lookup: shapes are cut into triangle lists, get their colour
 * from a role, and are found by name in a registry. The shape tests compare summed triangle areas
 * with areas worked out by hand. The registry is static, so its test clears it before and after
 * use.
 */
#include "platform/render/vector_art.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/log.h"
#include "platform/render/material.h"

namespace ng::test {
namespace {

// Sums the absolute area of each triangle, so winding does not matter, but overlapping triangles
// count twice and would push the sum above the expected value.
float Area(const ArtShape& s) {
  float area = 0;
  for (size_t i = 0; i + 2 < s.triangles.size(); i += 3) {
    const Vector2 a = s.triangles[i], b = s.triangles[i + 1], c = s.triangles[i + 2];
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST(VectorArtShapes, CutIntoTrianglesCoveringTheirArea) {
  struct Case {
    const char* what;
    ArtShape shape;
    float area;
    float tolerance;
  };
  // Expected areas: the star is a triangle of area 2 with a notch of area 1, reaching in to (0,
  // 0). The ring's width is centred on its radius: pi * (1.1^2 - 0.9^2) equals 2 * pi * 0.2. The
  // stroke is 2 * 0.5 + 1 * 0.5 = 1.5, with nothing added at the corner. Circle and ring are built
  // from straight edges, hence the wider tolerance. Too few points give no area.
  const Case cases[] = {
      {"unit square", ArtShape::Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, ArtColorRole::Own), 1, 1e-5f},
      {"star seen from its first point", ArtShape::Polygon({{0, -1}, {1, 1}, {0, 0}, {-1, 1}}, ArtColorRole::Own), 1, 1e-5f},
      {"circle r=1", ArtShape::Circle({3, 3}, 1, ArtColorRole::Own), kPi, 0.05f},
      {"ring r=1 w=0.2", ArtShape::Ring({0, 0}, 1, 0.2f, ArtColorRole::Own), 2 * kPi * 0.2f, 0.02f},
      {"stroke of two segments", ArtShape::Stroke({{0, 0}, {2, 0}, {2, 1}}, 0.5f, ArtColorRole::Own), 1.5f, 1e-5f},
      {"stroke of one point", ArtShape::Stroke({{0, 0}}, 0.5f, ArtColorRole::Own), 0, 0},
      {"polygon of two points", ArtShape::Polygon({{0, 0}, {1, 0}}, ArtColorRole::Own), 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.shape.triangles.size() % 3, 0u) << c.what;
    EXPECT_NEAR(Area(c.shape), c.area, c.tolerance) << c.what;
  }
}

TEST(VectorArtShapes, TakeTheirColourFromTheRoleTheyName) {
  Material m;
  m.SetColor("_Color", {1, 0, 0, 1});
  m.SetColor("_EmissionColor", {0, 1, 0, 1});
  const Color half{0.5f, 0.5f, 0.5f, 1};
  const Color sprite{0.2f, 0.4f, 1, 1};
  struct Case {
    ArtColorRole role;
    Color expected;
  };
  // The shape's own colour multiplies the colour its role picks. Own gives 0.5 * (0.2, 0.4, 1) =
  // (0.1, 0.2, 0.5); where the material supplies the colour, the sprite's plays no part.
  const Case cases[] = {
      {ArtColorRole::Own, {0.1f, 0.2f, 0.5f, 1}},            // own colour times the sprite's
      {ArtColorRole::MaterialColor, {0.5f, 0, 0, 1}},        // "_Color"
      {ArtColorRole::Emission, {0, 0.5f, 0, 1}},             // "_EmissionColor"
      {ArtColorRole::Tint, {0.1f, 0.2f, 0.5f, 1}},           // "_TintColor" is not set: the sprite's colour
  };
  LogCapture log;
  for (const Case& c : cases) {
    const Color got = ShapeColor(ArtShape::Circle({0, 0}, 1, c.role, half), m, sprite);
    EXPECT_NEAR(got.r, c.expected.r, 1e-6f) << static_cast<int>(c.role);
    EXPECT_NEAR(got.g, c.expected.g, 1e-6f) << static_cast<int>(c.role);
    EXPECT_NEAR(got.b, c.expected.b, 1e-6f) << static_cast<int>(c.role);
  }
  // An unset material colour is a normal case for art, not an error to report.
  EXPECT_TRUE(log.lines().empty());
}

TEST(VectorArtRegistry, UnknownNamesResolveToTheFallbackAndAreLoggedOnce) {
  VectorArtRegistry::Clear();
  VectorArtRegistry::Add("coin", {{ArtShape::Circle({0, 0}, 0.3f, ArtColorRole::Own)}});
  LogCapture log;
  // Addresses are compared, so Resolve must return the stored entry itself and not a copy.
  EXPECT_EQ(&VectorArtRegistry::Resolve("coin"), VectorArtRegistry::Find("coin"));
  EXPECT_EQ(&VectorArtRegistry::Resolve("crash_heavy"), &VectorArtRegistry::Fallback());
  EXPECT_EQ(&VectorArtRegistry::Resolve("crash_heavy"), &VectorArtRegistry::Fallback());
  EXPECT_EQ(&VectorArtRegistry::Resolve("rocket"), &VectorArtRegistry::Fallback());
  // Three failed lookups but two names: the repeat of "crash_heavy" adds no line.
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_TRUE(log.Contains("\"crash_heavy\""));
  EXPECT_TRUE(log.Contains("\"rocket\""));
  // The fallback shows in the material colour, so every object is visible.
  ASSERT_FALSE(VectorArtRegistry::Fallback().shapes.empty());
  EXPECT_EQ(VectorArtRegistry::Fallback().shapes[0].role, ArtColorRole::MaterialColor);

  // Adding the entry later replaces the fallback.
  VectorArtRegistry::Add("rocket", {{ArtShape::Circle({0, 0}, 0.1f, ArtColorRole::Own)}});
  // "rocket" was already looked up and logged as unknown; that must not keep it on the fallback.
  EXPECT_NE(&VectorArtRegistry::Resolve("rocket"), &VectorArtRegistry::Fallback());
  VectorArtRegistry::Clear();
  EXPECT_EQ(VectorArtRegistry::Find("coin"), nullptr);
}

}  // namespace
}  // namespace ng::test
