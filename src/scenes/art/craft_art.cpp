// The three craft bodies, one per skin. The loadout mounts a body at scale 2
// on a craft that flies at scale 0.6, so a body 0.8 wide makes a craft about
// one unit across (larger on the upgrade panel, where the craft is at 1).
// Noses point to +y. The hull is dark; the body's emission colour (the
// skin's colour) lights the edges, cockpit and engines.
#include "scenes/art/art_kit.h"

namespace ng::scenes::art {
namespace {

constexpr Color kHull{0.12f, 0.15f, 0.23f, 1};
// The shapes below are drawn 0.5 across and scaled up to the body's size.
constexpr float kBodyScale = 1.55f;
constexpr Color kHotCore{1, 1, 1, 0.85f};
constexpr float kEdge = 0.018f;

// An engine flame below `at`, pointing down.
ArtShape Flame(Vector2 at, float halfWidth, float length) {
  return Lit({{at.x - halfWidth, at.y}, {at.x + halfWidth, at.y}, {at.x, at.y - length}}, Role::Emission,
             {1, 1, 1, 0.8f});
}

ArtShape Cockpit(Vector2 at, float radius) { return Dot(at, radius, Role::Own, kHotCore); }

// A swept-wing arrow: the first skin.
std::vector<ArtShape> CraftOne() {
  const Outline rightWing{{0.05f, 0.08f}, {0.26f, -0.12f}, {0.24f, -0.18f}, {0.05f, -0.14f}};
  return {
      Halo({0, 0}, 0.42f, Role::Emission, Color::white(), 0.12f),
      Flame({0, -0.2f}, 0.045f, 0.16f),
      ArtShape::Polygon(rightWing, Role::Own, kHull),
      ArtShape::Polygon(Placed(rightWing, {}, -1), Role::Own, kHull),
      ArtShape::Polygon({{0, 0.32f}, {0.07f, 0.12f}, {0.07f, -0.2f}, {-0.07f, -0.2f}, {-0.07f, 0.12f}}, Role::Own, kHull),
      Edge(Mirrored({{0, 0.32f}, {0.06f, 0.12f}, {0.26f, -0.12f}, {0.24f, -0.18f}, {0.07f, -0.14f}, {0.07f, -0.2f},
                     {0, -0.2f}}),
           kEdge, Role::Emission),
      Line({{0, 0.22f}, {0, -0.14f}}, 0.012f, Role::Emission, {1, 1, 1, 0.6f}),
      Dot({0, 0.1f}, 0.035f, Role::Emission),
      Cockpit({0, 0.1f}, 0.016f),
      Dot({0.25f, -0.15f}, 0.016f, Role::Emission),
      Dot({-0.25f, -0.15f}, 0.016f, Role::Emission),
  };
}

// Twin engine pods on a straight wing: the second skin, heavier.
std::vector<ArtShape> CraftTwo() {
  const Outline pod{{0.17f, 0.2f}, {0.215f, 0.13f}, {0.215f, -0.2f}, {0.125f, -0.2f}, {0.125f, 0.13f}};
  const Outline spine{{0, 0.28f}, {0.06f, 0.15f}, {0.06f, -0.17f}, {-0.06f, -0.17f}, {-0.06f, 0.15f}};
  return {
      Halo({0, 0}, 0.45f, Role::Emission, Color::white(), 0.12f),
      Flame({0.17f, -0.2f}, 0.035f, 0.13f),
      Flame({-0.17f, -0.2f}, 0.035f, 0.13f),
      ArtShape::Polygon({{-0.3f, -0.04f}, {-0.1f, 0.06f}, {0.1f, 0.06f}, {0.3f, -0.04f}, {0.3f, -0.12f}, {-0.3f, -0.12f}},
                        Role::Own, kHull),
      ArtShape::Polygon(pod, Role::Own, kHull),
      ArtShape::Polygon(Placed(pod, {}, -1), Role::Own, kHull),
      ArtShape::Polygon(spine, Role::Own, kHull),
      Edge({{-0.3f, -0.04f}, {-0.1f, 0.06f}, {0.1f, 0.06f}, {0.3f, -0.04f}, {0.3f, -0.12f}, {-0.3f, -0.12f}}, kEdge,
           Role::Emission, {1, 1, 1, 0.7f}),
      Edge(pod, kEdge, Role::Emission),
      Edge(Placed(pod, {}, -1), kEdge, Role::Emission),
      Edge(spine, kEdge, Role::Emission),
      Dot({0, 0.12f}, 0.035f, Role::Emission),
      Cockpit({0, 0.12f}, 0.016f),
  };
}

// A delta with a halo ring round the cockpit: the third skin.
std::vector<ArtShape> CraftThree() {
  const Outline delta{{0, 0.32f}, {0.27f, -0.2f}, {0, -0.11f}, {-0.27f, -0.2f}};
  return {
      Halo({0, 0}, 0.42f, Role::Emission, Color::white(), 0.12f),
      Flame({0.1f, -0.16f}, 0.03f, 0.12f),
      Flame({-0.1f, -0.16f}, 0.03f, 0.12f),
      ArtShape::Polygon(delta, Role::Own, kHull),
      Edge(delta, kEdge, Role::Emission),
      Line({{0, 0.24f}, {0, -0.08f}}, 0.012f, Role::Emission, {1, 1, 1, 0.6f}),
      Line({{0.12f, -0.12f}, {0.05f, 0.05f}}, 0.01f, Role::Emission, {1, 1, 1, 0.5f}),
      Line({{-0.12f, -0.12f}, {-0.05f, 0.05f}}, 0.01f, Role::Emission, {1, 1, 1, 0.5f}),
      ArtShape::Ring({0, 0.04f}, 0.08f, 0.014f, Role::Emission, Color::white(), true),
      Dot({0, 0.04f}, 0.03f, Role::Emission),
      Cockpit({0, 0.04f}, 0.014f),
  };
}

}  // namespace

void RegisterCraftArt() {
  Add("craft_one", Scaled(CraftOne(), kBodyScale));
  Add("craft_two", Scaled(CraftTwo(), kBodyScale));
  Add("craft_three", Scaled(CraftThree(), kBodyScale));
}

}  // namespace ng::scenes::art
