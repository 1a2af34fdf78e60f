// Coins and bonuses. Their sprites carry the colour (gold coins, one colour
// per bonus kind); the art is near white so that colour shows. A bonus is a
// hexagonal badge with an icon of what it gives.
#include <cmath>

#include "scenes/art/art_kit.h"

namespace ng::scenes::art {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kIcon{1, 1, 1, 0.95f};

// The coin spins about its x axis, so it reads by its rim and its bright
// face rather than by detail that squashes away.
std::vector<ArtShape> Coin() {
  return {Halo({0, 0}, 0.42f, Role::Own, kWhite, 0.2f), ArtShape::Circle({0, 0}, 0.3f, Role::Own, Dim(kWhite, 0.8f)),
          ArtShape::Ring({0, 0}, 0.27f, 0.05f, Role::Own, kWhite, true),
          Lit(RegularPolygon(4, 0.13f, 90), Role::Own, {1, 1, 1, 0.9f}),
          Line({{-0.14f, 0.12f}, {-0.04f, 0.2f}}, 0.035f, Role::Own, {1, 1, 1, 0.7f})};
}

std::vector<ArtShape> Badge(std::vector<ArtShape> icon) {
  const Outline hex = RegularPolygon(6, 0.42f, 90);
  std::vector<ArtShape> out{Halo({0, 0}, 0.58f, Role::Own, kWhite, 0.15f), Body(hex, Role::Own, kWhite, 0.22f),
                            Edge(hex, 0.05f, Role::Own)};
  out.insert(out.end(), icon.begin(), icon.end());
  return out;
}

std::vector<ArtShape> LevelUpIcon() {
  return {Lit({{0, 0.27f}, {0.2f, 0.04f}, {-0.2f, 0.04f}}, Role::Own, kIcon),
          Lit({{-0.08f, 0.05f}, {0.08f, 0.05f}, {0.08f, -0.22f}, {-0.08f, -0.22f}}, Role::Own, kIcon)};
}

std::vector<ArtShape> LazerIcon() {
  return {Line({{-0.12f, -0.2f}, {-0.12f, 0.14f}}, 0.05f, Role::Own, kIcon),
          Line({{0, -0.14f}, {0, 0.24f}}, 0.05f, Role::Own, kIcon),
          Line({{0.12f, -0.2f}, {0.12f, 0.14f}}, 0.05f, Role::Own, kIcon)};
}

std::vector<ArtShape> RocketIcon() {
  return {Lit({{0, 0.27f}, {0.07f, 0.14f}, {0.07f, -0.14f}, {-0.07f, -0.14f}, {-0.07f, 0.14f}}, Role::Own, kIcon),
          Lit({{0.07f, -0.02f}, {0.16f, -0.18f}, {0.07f, -0.14f}}, Role::Own, kIcon),
          Lit({{-0.07f, -0.02f}, {-0.07f, -0.14f}, {-0.16f, -0.18f}}, Role::Own, kIcon),
          Lit({{-0.04f, -0.16f}, {0.04f, -0.16f}, {0, -0.27f}}, Role::Own, {1, 1, 1, 0.6f})};
}

std::vector<ArtShape> SwirlIcon() {
  Outline spiral;
  for (int i = 0; i <= 16; ++i) {
    const float t = static_cast<float>(i) / 16;
    const float a = t * 2.2f * kPi;
    spiral.push_back(Vector2{std::cos(a), std::sin(a)} * (0.04f + 0.2f * t));
  }
  return {Line(spiral, 0.045f, Role::Own, kIcon), Dot({0, 0}, 0.05f, Role::Own, kIcon)};
}

std::vector<ArtShape> RayIcon() {
  return {Lit({{-0.05f, -0.16f}, {0.05f, -0.16f}, {0.035f, 0.28f}, {-0.035f, 0.28f}}, Role::Own, kIcon),
          Dot({0, -0.18f}, 0.08f, Role::Own, kIcon),
          Line({{-0.22f, -0.22f}, {-0.1f, -0.16f}}, 0.03f, Role::Own, kIcon),
          Line({{0.22f, -0.22f}, {0.1f, -0.16f}}, 0.03f, Role::Own, kIcon)};
}

}  // namespace

void RegisterPickupArt() {
  Add("coin", Coin());
  Add("bonus_levelup", Badge(LevelUpIcon()));
  Add("bonus_short_lazer", Badge(LazerIcon()));
  Add("bonus_rocket", Badge(RocketIcon()));
  Add("bonus_swirling", Badge(SwirlIcon()));
  Add("bonus_ray", Badge(RayIcon()));
}

}  // namespace ng::scenes::art
