// Explosions, sparks, debris and ice. The enemy's explosion and its
// fragments take the enemy's colour through "_TintColor"; the sprite effects
// take their template's colour.
#include <cmath>

#include "scenes/art/art_kit.h"

namespace ng::scenes::art {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

// A flash of `radius`: halo, shock ring, rays and a white-hot core.
std::vector<ArtShape> Blast(float radius, Role role) {
  return {Halo({0, 0}, radius * 1.3f, role, kWhite, 0.25f),
          ArtShape::Ring({0, 0}, radius * 0.8f, radius * 0.14f, role, {1, 1, 1, 0.8f}, true),
          Lit(Star(8, radius, radius * 0.3f, 90), role, {1, 1, 1, 0.6f}),
          Dot({0, 0}, radius * 0.3f, role), Dot({0, 0}, radius * 0.15f, Role::Own, {1, 1, 1, 0.9f})};
}

// Small shards thrown out round the centre.
std::vector<ArtShape> Shards(Role role, Color color, float reach, bool glow) {
  std::vector<ArtShape> out;
  for (int i = 0; i < 5; ++i) {
    const float a = (20.0f + 72.0f * static_cast<float>(i)) * kDeg2Rad;
    const float r = reach * (0.6f + 0.1f * static_cast<float>(i % 3));
    const Vector2 at{std::cos(a) * r, std::sin(a) * r}, out1{std::cos(a), std::sin(a)}, side{-out1.y, out1.x};
    const float s = reach * 0.18f;
    const Outline tri{at + out1 * s, at - out1 * (s * 0.6f) + side * s * 0.7f, at - out1 * (s * 0.6f) - side * s * 0.5f};
    out.push_back(glow ? Lit(tri, role, color) : ArtShape::Polygon(tri, role, color));
  }
  return out;
}

std::vector<ArtShape> Spark() {
  return {Halo({0, 0}, 0.22f, Role::Own, kWhite, 0.3f), Lit(Star(4, 0.25f, 0.04f, 90), Role::Own),
          Lit(Star(4, 0.12f, 0.03f, 45), Role::Own, {1, 1, 1, 0.7f}), Dot({0, 0}, 0.04f, Role::Own)};
}

std::vector<ArtShape> Debris() {
  std::vector<ArtShape> out = Shards(Role::Own, {0.45f, 0.45f, 0.5f, 1}, 0.5f, false);
  out.push_back(Halo({0, 0}, 0.4f, Role::Own, {1, 0.8f, 0.6f, 1}, 0.15f));
  return out;
}

// Ice on an enemy: the ice template is scaled to a fifth, so this flake is
// five times the size it shows at.
std::vector<ArtShape> Snowflake() {
  constexpr Color ice{1, 1, 1, 0.85f};
  std::vector<ArtShape> out{Halo({0, 0}, 3.2f, Role::Own, kWhite, 0.15f),
                            ArtShape::Polygon(RegularPolygon(6, 2.2f, 90), Role::Own, {1, 1, 1, 0.18f})};
  for (const Vector2& tip : RegularPolygon(6, 3.0f, 90)) {
    out.push_back(Line({{0, 0}, tip}, 0.25f, Role::Own, ice));
    const Vector2 mid = tip * 0.6f, along = tip * (1.0f / 3.0f), side{-along.y, along.x};
    out.push_back(Line({mid + along * 0.3f + side * 0.3f, mid, mid + along * 0.3f - side * 0.3f}, 0.2f, Role::Own, ice));
  }
  out.push_back(Dot({0, 0}, 0.5f, Role::Own));
  return out;
}

std::vector<ArtShape> SnowBurst() {
  std::vector<ArtShape> out{Halo({0, 0}, 0.8f, Role::Own, kWhite, 0.25f),
                            ArtShape::Ring({0, 0}, 0.55f, 0.06f, Role::Own, {1, 1, 1, 0.8f}, true)};
  for (const Vector2& tip : RegularPolygon(6, 0.45f, 90)) out.push_back(Line({{0, 0}, tip}, 0.05f, Role::Own));
  out.push_back(Dot({0, 0}, 0.1f, Role::Own));
  return out;
}

}  // namespace

void RegisterEffectArt() {
  Add("explosion_ring", Blast(0.6f, Role::Tint));
  Add("fragment_triangle", Shards(Role::Tint, kWhite, 0.8f, true));
  Add("explosion_small", Blast(0.55f, Role::Own));
  Add("explosion_big", Blast(1.4f, Role::Own));
  Add("spark", Spark());
  Add("debris", Debris());
  Add("snowflake", Snowflake());
  Add("snow_burst", SnowBurst());
}

}  // namespace ng::scenes::art
