#include "scenes/art/starter_art.h"

#include "platform/render/vector_art.h"

namespace ng::scenes {
namespace {

using R = ArtColorRole;

// The craft points up; its emission colour lights the cockpit, the wing edges and the engine.
VectorArt CraftOne() {
  const Color hull{0.62f, 0.68f, 0.78f, 1}, wing{0.36f, 0.42f, 0.52f, 1};
  return {{
      ArtShape::Polygon({{0, -0.55f}, {-0.12f, -0.55f}, {0, -0.95f}, {0.12f, -0.55f}}, R::Emission, {1, 1, 1, 0.9f},
                        true),
      ArtShape::Polygon({{0.15f, 0.1f}, {0.78f, -0.38f}, {0.72f, -0.58f}, {0.15f, -0.42f}}, R::Own, wing),
      ArtShape::Polygon({{-0.15f, 0.1f}, {-0.15f, -0.42f}, {-0.72f, -0.58f}, {-0.78f, -0.38f}}, R::Own, wing),
      ArtShape::Polygon({{0, 0.88f}, {-0.18f, 0.3f}, {-0.2f, -0.56f}, {0.2f, -0.56f}, {0.18f, 0.3f}}, R::Own, hull),
      ArtShape::Stroke({{0.18f, 0.05f}, {0.77f, -0.4f}}, 0.06f, R::Emission, Color::white(), true),
      ArtShape::Stroke({{-0.18f, 0.05f}, {-0.77f, -0.4f}}, 0.06f, R::Emission, Color::white(), true),
      ArtShape::Circle({0, 0.32f}, 0.09f, R::Emission, Color::white(), true),
  }};
}

// Enemies fly along their own up, so their art points to +y.

// A dart in the wave's colour (the spawner writes "_EmissionColor").
VectorArt CrashDart() {
  return {{
      ArtShape::Polygon({{0, 0.5f}, {-0.42f, -0.32f}, {0, -0.12f}, {0.42f, -0.32f}}, R::Emission, {0.55f, 0.55f, 0.55f, 1}),
      ArtShape::Stroke({{-0.42f, -0.32f}, {0, 0.5f}, {0.42f, -0.32f}}, 0.07f, R::Emission, Color::white(), true),
      ArtShape::Circle({0, 0.05f}, 0.08f, R::Emission, Color::white(), true),
  }};
}

// A faint ring: thin triangles, since the software renderer blends each over its bounding box.
VectorArt CrashDartGlow() { return {{ArtShape::Ring({0, 0.05f}, 0.5f, 0.12f, R::Own, {1, 1, 1, 0.12f}, true)}}; }

// A chevron with two wing tips, lit by its template's emission colour.
VectorArt Dance2Angle() {
  return {{
      ArtShape::Polygon({{0, 0.45f}, {-0.5f, -0.1f}, {-0.32f, -0.35f}, {0, -0.05f}, {0.32f, -0.35f}, {0.5f, -0.1f}},
                        R::Emission, {0.5f, 0.5f, 0.5f, 1}),
      ArtShape::Stroke({{-0.5f, -0.1f}, {0, 0.45f}, {0.5f, -0.1f}}, 0.07f, R::Emission, Color::white(), true),
      ArtShape::Circle({0, 0.12f}, 0.1f, R::Own, {1, 1, 1, 0.9f}, true),
  }};
}

// The short shot: a bright bolt in the sprite's colour.
VectorArt ShortLazer() {
  return {{
      ArtShape::Stroke({{0, -0.25f}, {0, 0.25f}}, 0.16f, R::Own, {1, 1, 1, 0.35f}, true),
      ArtShape::Stroke({{0, -0.2f}, {0, 0.22f}}, 0.06f, R::Own, Color::white(), true),
  }};
}

// The level-1 look carried by the short shot: an arrow head.
VectorArt GoldArrow1() {
  return {{ArtShape::Polygon({{0, 0.32f}, {-0.09f, 0.18f}, {0.09f, 0.18f}}, R::Own, Color::white(), true)}};
}

// The coin's face (the sprite's colour is gold): a disc, a darker rim, a shine.
VectorArt Coin() {
  return {{
      ArtShape::Circle({0, 0}, 0.3f, R::Own, Color::white()),
      ArtShape::Ring({0, 0}, 0.26f, 0.05f, R::Own, {0.7f, 0.55f, 0.2f, 1}),
      ArtShape::Stroke({{-0.08f, 0.12f}, {0.08f, -0.12f}}, 0.05f, R::Own, {1, 1, 1, 0.6f}, true),
  }};
}

// The backdrop tile (scaled over the whole view): its colour, darkened, as a night sky.
VectorArt BackdropNebula() {
  return {{
      ArtShape::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, R::MaterialColor,
                        {0.22f, 0.22f, 0.22f, 1}),
      ArtShape::Circle({-0.15f, 0.2f}, 0.12f, R::MaterialColor, {0.3f, 0.3f, 0.3f, 0.25f}, true),
      ArtShape::Circle({0.3f, -0.25f}, 0.08f, R::MaterialColor, {0.3f, 0.3f, 0.3f, 0.2f}, true),
  }};
}

}  // namespace

void RegisterStarterArt() {
  VectorArtRegistry::Add("backdrop_nebula", BackdropNebula());
  VectorArtRegistry::Add("craft_one", CraftOne());
  VectorArtRegistry::Add("crash_dart", CrashDart());
  VectorArtRegistry::Add("crash_dart_glow", CrashDartGlow());
  VectorArtRegistry::Add("dance_2angle", Dance2Angle());
  VectorArtRegistry::Add("short_lazer", ShortLazer());
  VectorArtRegistry::Add("gold_arrow_1", GoldArrow1());
  VectorArtRegistry::Add("coin", Coin());
}

}  // namespace ng::scenes
