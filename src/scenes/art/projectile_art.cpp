// Every shot and its per-level looks, in world units, pointing along +y
// (shots move along their up). Shots are sprites: their own colours are
// multiplied by the template's colour, so they are drawn near white and the
// template decides the hue; stacked additive layers make the hot cores.
#include <string>

#include "scenes/art/art_kit.h"

namespace ng::scenes::art {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
// Arrow heads and warheads lean warm, so the gold arrows read gold.
constexpr Color kGold{1, 0.92f, 0.7f, 1};

std::vector<ArtShape> Orb(float radius) {
  return {Halo({0, 0}, radius * 2, Role::Own, kWhite, 0.3f), Dot({0, 0}, radius, Role::Own),
          Dot({0, 0}, radius * 0.45f, Role::Own)};
}

std::vector<ArtShape> EnemyArrow() {
  return {Halo({0, 0}, 0.2f, Role::Own, kWhite, 0.3f),
          Lit({{0, 0.18f}, {0.09f, -0.1f}, {0, -0.04f}, {-0.09f, -0.1f}}, Role::Own),
          Dot({0, 0.02f}, 0.035f, Role::Own)};
}

std::vector<ArtShape> ShortLazer() {
  return {Lit({{0, 0.3f}, {0.07f, 0.16f}, {0.07f, -0.18f}, {0, -0.3f}, {-0.07f, -0.18f}, {-0.07f, 0.16f}}, Role::Own,
              {1, 1, 1, 0.3f}),
          Line({{0, -0.2f}, {0, 0.22f}}, 0.05f, Role::Own)};
}

// A bolt with a head: more heads, wider and brighter with each level.
std::vector<ArtShape> GoldArrow(int level) {
  const float len = 0.3f + 0.04f * static_cast<float>(level);
  const float half = 0.07f + 0.015f * static_cast<float>(level);
  std::vector<ArtShape> out{
      Halo({0, 0.05f}, 0.12f + 0.03f * static_cast<float>(level), Role::Own, kGold, 0.12f + 0.03f * static_cast<float>(level)),
      Line({{0, -len / 2}, {0, len / 2 - 0.06f}}, 0.05f, Role::Own, kGold)};
  const int heads = level >= 5 ? 3 : level >= 3 ? 2 : 1;
  for (int h = 0; h < heads; ++h) {
    const float tip = len / 2 - 0.09f * static_cast<float>(h);
    out.push_back(Lit({{0, tip}, {half, tip - 0.13f}, {0, tip - 0.08f}, {-half, tip - 0.13f}}, Role::Own, kGold));
  }
  if (level >= 2) {  // feathers
    const float tail = -len / 2;
    out.push_back(Line({{-half * 0.7f, tail - 0.03f}, {0, tail + 0.05f}, {half * 0.7f, tail - 0.03f}}, 0.03f, Role::Own, kGold));
  }
  if (level >= 4) {  // side prongs
    out.push_back(Line({{half + 0.04f, -0.05f}, {half + 0.04f, 0.12f}}, 0.03f, Role::Own, kGold));
    out.push_back(Line({{-half - 0.04f, -0.05f}, {-half - 0.04f, 0.12f}}, 0.03f, Role::Own, kGold));
  }
  out.push_back(Dot({0, len / 2 - 0.08f}, 0.025f, Role::Own));
  return out;
}

std::vector<ArtShape> Swirl() {
  return {Halo({0, 0}, 0.36f, Role::Own, kWhite, 0.25f), Dot({0, 0}, 0.15f, Role::Own),
          ArtShape::Ring({0, 0}, 0.23f, 0.035f, Role::Own, {1, 1, 1, 0.8f}, true),
          Line({{0.23f, 0}, {0.1f, 0.15f}, {-0.08f, 0.12f}}, 0.03f, Role::Own),
          Line({{-0.23f, 0}, {-0.1f, -0.15f}, {0.08f, -0.12f}}, 0.03f, Role::Own), Dot({0, 0}, 0.07f, Role::Own)};
}

// The rocket's own sprite is its exhaust; the level look on top is the body.
std::vector<ArtShape> RocketExhaust() {
  return {Halo({0, -0.22f}, 0.16f, Role::Own, kWhite, 0.35f),
          Lit({{-0.05f, -0.13f}, {0.05f, -0.13f}, {0, -0.42f}}, Role::Own, {1, 1, 1, 0.8f}),
          Lit({{-0.025f, -0.13f}, {0.025f, -0.13f}, {0, -0.3f}}, Role::Own)};
}

// A missile body: longer, with more fins and a brighter warhead by level.
std::vector<ArtShape> Missile(int level) {
  const float nose = 0.16f + 0.02f * static_cast<float>(level);
  const float w = 0.045f + 0.006f * static_cast<float>(level);
  const Outline body{{0, nose}, {w, nose - 0.08f}, {w, -0.13f}, {-w, -0.13f}, {-w, nose - 0.08f}};
  std::vector<ArtShape> out{ArtShape::Polygon(body, Role::Own, {0.25f, 0.22f, 0.2f, 1}), Edge(body, 0.018f, Role::Own)};
  const float fin = 0.05f + 0.012f * static_cast<float>(level);
  out.push_back(Lit({{w, -0.04f}, {w + fin, -0.15f}, {w, -0.13f}}, Role::Own));
  out.push_back(Lit({{-w, -0.04f}, {-w, -0.13f}, {-w - fin, -0.15f}}, Role::Own));
  if (level >= 3) out.push_back(Line({{0, nose - 0.12f}, {0, -0.08f}}, 0.02f, Role::Own, kGold));
  out.push_back(Dot({0, nose - 0.05f}, 0.022f + 0.005f * static_cast<float>(level), Role::Own, kGold));
  if (level >= 5) out.push_back(Halo({0, nose - 0.05f}, 0.12f, Role::Own, kGold, 0.4f));
  return out;
}

// A homing dart with a trail; its spark grows with the level.
std::vector<ArtShape> GuideMissile(int level) {
  const float s = 0.8f + 0.1f * static_cast<float>(level);
  std::vector<ArtShape> out{Halo({0, 0}, 0.17f * s, Role::Own, kWhite, 0.3f),
                            Line({{0, -0.05f * s}, {0, -0.25f * s}}, 0.05f * s, Role::Own, {1, 1, 1, 0.4f}),
                            Lit({{0, 0.15f * s}, {0.07f * s, 0}, {0, -0.07f * s}, {-0.07f * s, 0}}, Role::Own)};
  if (level >= 3) {
    out.push_back(Line({{0.1f * s, -0.02f * s}, {0.1f * s, -0.14f * s}}, 0.025f, Role::Own, {1, 1, 1, 0.6f}));
    out.push_back(Line({{-0.1f * s, -0.02f * s}, {-0.1f * s, -0.14f * s}}, 0.025f, Role::Own, {1, 1, 1, 0.6f}));
  }
  out.push_back(Dot({0, 0.03f * s}, 0.03f * s, Role::Own));
  return out;
}

std::vector<ArtShape> Shuriken() {
  const Outline star = Star(4, 0.32f, 0.09f, 90);
  return {Halo({0, 0}, 0.36f, Role::Own, kWhite, 0.15f), Body(star, Role::Own, kWhite, 0.4f),
          Edge(Outline(star.begin() + 1, star.end() - 1), 0.03f, Role::Own),
          ArtShape::Ring({0, 0}, 0.06f, 0.03f, Role::Own, kWhite, true)};
}

std::vector<ArtShape> Snowball() {
  return {Halo({0, 0}, 0.3f, Role::Own, kWhite, 0.3f), Lit(Star(6, 0.2f, 0.08f, 90), Role::Own, {1, 1, 1, 0.7f}),
          Dot({0, 0}, 0.1f, Role::Own), Dot({0, 0}, 0.05f, Role::Own)};
}

}  // namespace

void RegisterProjectileArt() {
  Add("enemy_shot_round", Orb(0.1f));
  Add("enemy_shot_small", Orb(0.07f));
  Add("enemy_shot_arrow", EnemyArrow());
  Add("short_lazer", ShortLazer());
  Add("swirl", Swirl());
  Add("rocket", RocketExhaust());
  Add("shuriken", Shuriken());
  Add("snowball", Snowball());
  for (int level = 1; level <= 5; ++level) {
    const std::string n = std::to_string(level);
    Add("gold_arrow_" + n, GoldArrow(level));
    Add("missile_" + n, Missile(level));
    Add("guide_missile_" + n, GuideMissile(level));
  }
}

}  // namespace ng::scenes::art
