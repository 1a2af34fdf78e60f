// Crash and dance enemies. Every enemy is lit by its material's emission
// colour: the crash spawner writes the wave's colour into it, and each dance
// kind carries its own, so a wave's colour and a kind's colour always show.
// The crash enemy's "Glow" child gets the wave colour as "_Emission", which
// no art role reads, so the glow is a white-hot core over the coloured body.
// Crash enemies fly along their art's +y (their model is turned to face
// down the screen); dance enemies are drawn upright and point at the craft.
#include <cmath>
#include <string>

#include "scenes/art/art_kit.h"

namespace ng::scenes::art {
namespace {

constexpr float kEdge = 0.05f;
constexpr Color kBright{1, 1, 1, 1};
constexpr Color kSoft{1, 1, 1, 0.55f};

// The common look: a halo, a dark body in the enemy's colour, a lit edge.
void AddHull(std::vector<ArtShape>& out, const Outline& outline, float haloRadius) {
  out.push_back(Halo({0, 0}, haloRadius, Role::Emission, kBright, 0.16f));
  out.push_back(Body(outline, Role::Emission, kBright, 0.22f));
  out.push_back(Edge(outline, kEdge, Role::Emission));
}

// The fan Polygon needs for a star-shaped outline seen from its centre.
Outline Fan(const Outline& outline) {
  Outline fan{{0, 0}};
  fan.insert(fan.end(), outline.begin(), outline.end());
  fan.push_back(outline.front());
  return fan;
}

std::vector<ArtShape> CrashDart() {
  std::vector<ArtShape> out;
  AddHull(out, {{0, 0.45f}, {0.38f, -0.3f}, {0, -0.14f}, {-0.38f, -0.3f}}, 0.55f);
  out.push_back(Line({{0, 0.3f}, {0, -0.05f}}, 0.03f, Role::Emission, kSoft));
  out.push_back(Dot({0, 0.02f}, 0.07f, Role::Emission));
  return out;
}

std::vector<ArtShape> CrashWedge() {
  std::vector<ArtShape> out;
  AddHull(out, {{0, 0.42f}, {0.46f, 0.05f}, {0.3f, -0.36f}, {-0.3f, -0.36f}, {-0.46f, 0.05f}}, 0.62f);
  out.push_back(Line({{-0.28f, -0.12f}, {0, 0.16f}, {0.28f, -0.12f}}, 0.035f, Role::Emission, kSoft));
  out.push_back(Dot({0.16f, -0.27f}, 0.05f, Role::Emission));
  out.push_back(Dot({-0.16f, -0.27f}, 0.05f, Role::Emission));
  return out;
}

// The heavy one: wider than any other enemy, armoured, with two prongs.
std::vector<ArtShape> CrashHeavy() {
  std::vector<ArtShape> out;
  out.push_back(Lit({{0.22f, 0.5f}, {0.36f, 0.36f}, {0.3f, 0.76f}}, Role::Emission, kSoft));
  out.push_back(Lit({{-0.22f, 0.5f}, {-0.3f, 0.76f}, {-0.36f, 0.36f}}, Role::Emission, kSoft));
  AddHull(out, RegularPolygon(6, 0.62f, 90), 0.85f);
  out.push_back(Edge(RegularPolygon(6, 0.36f, 90), 0.035f, Role::Emission, kSoft));
  out.push_back(Line({{0.54f, 0}, {0.36f, 0}}, 0.03f, Role::Emission, kSoft));
  out.push_back(Line({{-0.54f, 0}, {-0.36f, 0}}, 0.03f, Role::Emission, kSoft));
  out.push_back(Dot({0, 0}, 0.14f, Role::Emission));
  return out;
}

// The "Glow" child: a white-hot spark in the body's coloured core.
std::vector<ArtShape> CoreGlow(float size) {
  return {
      Halo({0, 0.02f * size}, 0.12f * size, Role::Own, kBright, 0.3f),
      Dot({0, 0.02f * size}, 0.03f * size, Role::Own, {1, 1, 1, 0.9f}),
  };
}

std::vector<ArtShape> Dance2Angle() {
  std::vector<ArtShape> out;
  AddHull(out, {{0, -0.4f}, {0.5f, 0.15f}, {0.32f, 0.35f}, {0, 0.05f}, {-0.32f, 0.35f}, {-0.5f, 0.15f}}, 0.6f);
  out.push_back(Dot({0, -0.12f}, 0.08f, Role::Emission));
  out.push_back(Dot({0, -0.12f}, 0.035f, Role::Own, kBright));
  return out;
}

std::vector<ArtShape> Dance3Angle() {
  std::vector<ArtShape> out;
  AddHull(out, RegularPolygon(3, 0.5f, -90), 0.6f);
  out.push_back(Edge(RegularPolygon(3, 0.24f, 90), 0.035f, Role::Emission, kSoft));
  out.push_back(Dot({0, 0}, 0.07f, Role::Emission));
  return out;
}

// Four darts round a hub, pointing out along the diagonals.
std::vector<ArtShape> Dance4Darts() {
  std::vector<ArtShape> out{Halo({0, 0}, 0.6f, Role::Emission, kBright, 0.16f)};
  for (int i = 0; i < 4; ++i) {
    const float a = (45.0f + 90.0f * static_cast<float>(i)) * kDeg2Rad;
    const Vector2 along{std::cos(a), std::sin(a)}, across{-along.y, along.x};
    const Outline dart{along * 0.5f, along * 0.2f + across * 0.11f, along * 0.27f, along * 0.2f - across * 0.11f};
    out.push_back(Body(dart, Role::Emission, kBright, 0.25f));
    out.push_back(Edge(dart, 0.04f, Role::Emission));
  }
  out.push_back(ArtShape::Ring({0, 0}, 0.16f, 0.05f, Role::Emission, kBright, true));
  out.push_back(Dot({0, 0}, 0.06f, Role::Own, kBright));
  return out;
}

std::vector<ArtShape> Dance5Loop() {
  std::vector<ArtShape> out;
  const Outline pentagon = RegularPolygon(5, 0.46f, -90);
  AddHull(out, pentagon, 0.6f);
  out.push_back(ArtShape::Ring({0, 0}, 0.22f, 0.04f, Role::Emission, kSoft, true));
  for (const Vector2& corner : pentagon) out.push_back(Dot(corner, 0.05f, Role::Emission));
  out.push_back(Dot({0, 0}, 0.07f, Role::Emission));
  return out;
}

std::vector<ArtShape> DanceCross() {
  std::vector<ArtShape> out;
  constexpr float a = 0.14f, b = 0.46f;
  const Outline plus{{a, b}, {a, a}, {b, a}, {b, -a}, {a, -a}, {a, -b}, {-a, -b}, {-a, -a}, {-b, -a}, {-b, a}, {-a, a}, {-a, b}};
  out.push_back(Halo({0, 0}, 0.62f, Role::Emission, kBright, 0.16f));
  out.push_back(ArtShape::Polygon(Fan(plus), Role::Emission, Dim(kBright, 0.22f)));
  out.push_back(Edge(plus, kEdge, Role::Emission));
  out.push_back(Lit(RegularPolygon(4, 0.12f, 90), Role::Emission));
  out.push_back(Dot({0, 0}, 0.04f, Role::Own, kBright));
  return out;
}

// A disc inside an orbit ring that carries three beads.
std::vector<ArtShape> DanceCircleLoop() {
  std::vector<ArtShape> out{Halo({0, 0}, 0.62f, Role::Emission, kBright, 0.16f),
                            ArtShape::Circle({0, 0}, 0.32f, Role::Emission, Dim(kBright, 0.22f)),
                            Edge(RegularPolygon(16, 0.32f), 0.04f, Role::Emission),
                            ArtShape::Ring({0, 0}, 0.47f, 0.03f, Role::Emission, kSoft, true)};
  for (const Vector2& bead : RegularPolygon(3, 0.47f, -90)) out.push_back(Dot(bead, 0.06f, Role::Emission));
  out.push_back(Dot({0, 0}, 0.1f, Role::Emission));
  out.push_back(Dot({0, 0}, 0.04f, Role::Own, kBright));
  return out;
}

}  // namespace

void RegisterEnemyArt() {
  Add("crash_dart", CrashDart());
  Add("crash_dart_glow", CoreGlow(1));
  Add("crash_wedge", CrashWedge());
  Add("crash_wedge_glow", CoreGlow(1.1f));
  Add("crash_heavy", CrashHeavy());
  Add("crash_heavy_glow", CoreGlow(1.6f));
  Add("dance_2angle", Dance2Angle());
  Add("dance_3angle", Dance3Angle());
  Add("dance_4darts", Dance4Darts());
  Add("dance_5loop", Dance5Loop());
  Add("dance_cross", DanceCross());
  Add("dance_circleloop", DanceCircleLoop());
}

}  // namespace ng::scenes::art
