// The ten weapon models, part by part, in model units (five to a world unit
// when mounted; the muzzle sits 2.5 above the weapon's origin). The parts the
// colour rules recolour for the weapon's level draw in that material colour
// ("_Color" for the lazer barrel and the rocket flank, "_EmissionColor" for
// the rest); the other parts keep their own steel and accent colours.
#include "scenes/art/art_kit.h"

namespace ng::scenes::art {
namespace {

constexpr Color kSteel{0.1f, 0.12f, 0.18f, 1};
constexpr Color kTrim{0.55f, 0.65f, 0.8f, 0.8f};
constexpr Color kBright{1, 1, 1, 1};
constexpr float kEdge = 0.1f;

// A part in its level colour: dark fill, lit edge.
void AddLevelled(std::vector<ArtShape>& out, const Outline& outline, Role role) {
  out.push_back(Body(outline, role, kBright, 0.3f));
  out.push_back(Edge(outline, kEdge, role));
}

// A part of its own colours.
void AddSteel(std::vector<ArtShape>& out, const Outline& outline, Color trim = kTrim) {
  out.push_back(ArtShape::Polygon(outline, Role::Own, kSteel));
  out.push_back(Edge(outline, kEdge * 0.8f, Role::Own, trim));
}

Outline Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Short lazer: the barrel ("_Color") between two side pods.
std::vector<ArtShape> LazerBarrel() {
  std::vector<ArtShape> out;
  AddLevelled(out, {{-0.25f, -1}, {0.25f, -1}, {0.25f, 1.7f}, {0.15f, 1.9f}, {-0.15f, 1.9f}, {-0.25f, 1.7f}},
              Role::MaterialColor);
  out.push_back(Line({{0, -0.6f}, {0, 1.6f}}, 0.1f, Role::MaterialColor));
  out.push_back(Dot({0, 1.9f}, 0.14f, Role::MaterialColor));
  return out;
}

std::vector<ArtShape> LazerSide() {
  std::vector<ArtShape> out;
  AddLevelled(out, {{0, 1}, {0.35f, 0.6f}, {0.35f, -0.8f}, {0, -1.1f}, {-0.35f, -0.8f}, {-0.35f, 0.6f}}, Role::Emission);
  out.push_back(Dot({0, 0.55f}, 0.12f, Role::Emission));
  return out;
}

// Swirl gun: a violet vortex, one part, not levelled.
std::vector<ArtShape> SwirlGun() {
  constexpr Color violet{0.75f, 0.55f, 1, 1};
  std::vector<ArtShape> out{Halo({0, 0.3f}, 1.4f, Role::Own, violet, 0.12f)};
  AddSteel(out, RegularPolygon(8, 1.0f, 22.5f, {0, 0.3f}), violet);
  out.push_back(ArtShape::Ring({0, 0.3f}, 0.62f, 0.12f, Role::Own, violet, true));
  out.push_back(Line({{0, 0.3f}, {0.3f, 0.5f}, {0.2f, 0.9f}, {-0.3f, 1.0f}}, 0.1f, Role::Own, violet));
  out.push_back(Dot({0, 0.3f}, 0.2f, Role::Own, kBright));
  return out;
}

// Rocket pod: two rails ("_Color") with a nose and a back block between them.
std::vector<ArtShape> RocketFlank() {
  std::vector<ArtShape> out;
  AddLevelled(out, Box(0.6f, -1.4f, 0.95f, 1.3f), Role::MaterialColor);
  AddLevelled(out, Box(-0.95f, -1.4f, -0.6f, 1.3f), Role::MaterialColor);
  return out;
}

std::vector<ArtShape> RocketFront() {
  std::vector<ArtShape> out;
  AddLevelled(out, {{0, 0.95f}, {0.45f, 0.15f}, {0.45f, -0.45f}, {-0.45f, -0.45f}, {-0.45f, 0.15f}}, Role::Emission);
  out.push_back(Dot({0, 0.2f}, 0.13f, Role::Emission));
  return out;
}

std::vector<ArtShape> RocketBack() {
  std::vector<ArtShape> out;
  AddLevelled(out, {{-0.5f, 0.4f}, {0.5f, 0.4f}, {0.4f, -0.4f}, {-0.4f, -0.4f}}, Role::Emission);
  out.push_back(Dot({0.2f, -0.45f}, 0.13f, Role::Emission));
  out.push_back(Dot({-0.2f, -0.45f}, 0.13f, Role::Emission));
  return out;
}

// Ray gun: an emitter with a lens at the muzzle, not levelled.
std::vector<ArtShape> RayGun() {
  constexpr Color cyan{0.5f, 0.9f, 1, 1};
  std::vector<ArtShape> out;
  AddSteel(out, {{-0.7f, -1}, {0.7f, -1}, {0.45f, 1.9f}, {-0.45f, 1.9f}}, cyan);
  out.push_back(Line({{-0.25f, -0.6f}, {-0.18f, 1.5f}}, 0.08f, Role::Own, cyan));
  out.push_back(Line({{0.25f, -0.6f}, {0.18f, 1.5f}}, 0.08f, Role::Own, cyan));
  out.push_back(Halo({0, 2.1f}, 0.7f, Role::Own, cyan, 0.25f));
  out.push_back(ArtShape::Ring({0, 2.1f}, 0.35f, 0.1f, Role::Own, cyan, true));
  out.push_back(Dot({0, 2.1f}, 0.16f, Role::Own, kBright));
  return out;
}

// Follow lazer: a launcher plate with three homing darts.
std::vector<ArtShape> GuidedMissileBase() {
  std::vector<ArtShape> out;
  AddLevelled(out, {{-1, -0.8f}, {1, -0.8f}, {1.1f, 0.6f}, {0, 1.3f}, {-1.1f, 0.6f}}, Role::Emission);
  for (float x : {-0.5f, 0.0f, 0.5f}) {
    const float top = x == 0 ? 1.2f : 0.8f;
    out.push_back(Line({{x, -0.4f}, {x, top - 0.2f}}, 0.1f, Role::Emission));
    out.push_back(Lit({{x, top}, {x + 0.15f, top - 0.3f}, {x - 0.15f, top - 0.3f}}, Role::Emission));
  }
  return out;
}

// Light link: a coil with a bolt across it.
std::vector<ArtShape> LightningBase() {
  std::vector<ArtShape> out;
  AddLevelled(out, RegularPolygon(6, 0.95f, 90, {0, 0.3f}), Role::Emission);
  out.push_back(ArtShape::Ring({0, 0.3f}, 0.6f, 0.08f, Role::Emission, kBright, true));
  out.push_back(Line({{0.15f, 1.0f}, {-0.2f, 0.35f}, {0.2f, 0.25f}, {-0.15f, -0.4f}}, 0.12f, Role::Emission));
  return out;
}

// Coin magnet: a hub, six mounts on a ring, a horseshoe on each mount.
std::vector<ArtShape> MagnetCore() {
  constexpr Color gold{1, 0.85f, 0.35f, 1};
  std::vector<ArtShape> out{ArtShape::Ring({0, 0}, 1.4f, 0.06f, Role::Own, WithAlpha(gold, 0.5f), true)};
  AddSteel(out, RegularPolygon(6, 0.55f, 90), gold);
  out.push_back(Dot({0, 0}, 0.2f, Role::Own, gold));
  return out;
}

std::vector<ArtShape> MagnetMount() {
  std::vector<ArtShape> out;
  AddSteel(out, RegularPolygon(4, 0.32f, 45));
  return out;
}

std::vector<ArtShape> MagnetPole() {
  return {
      Line({{-0.2f, 0.3f}, {-0.2f, -0.05f}, {-0.08f, -0.2f}, {0.08f, -0.2f}, {0.2f, -0.05f}, {0.2f, 0.3f}}, 0.12f,
           Role::Emission),
      Dot({-0.2f, 0.32f}, 0.08f, Role::Own, kBright),
      Dot({0.2f, 0.32f}, 0.08f, Role::Own, kBright),
  };
}

// Speed up: an engine and two nozzles that burn in the level colour.
std::vector<ArtShape> EngineBody() {
  std::vector<ArtShape> out;
  AddLevelled(out, {{0, 1.4f}, {0.5f, 0.8f}, {0.55f, -0.8f}, {-0.55f, -0.8f}, {-0.5f, 0.8f}}, Role::Emission);
  out.push_back(Line({{-0.25f, 0.6f}, {0, 0.9f}, {0.25f, 0.6f}}, 0.08f, Role::Emission));
  return out;
}

std::vector<ArtShape> EngineNozzle() {
  std::vector<ArtShape> out{Halo({0, -0.8f}, 0.6f, Role::Emission, kBright, 0.2f),
                            Lit({{-0.25f, -0.5f}, {0.25f, -0.5f}, {0, -1.3f}}, Role::Emission, {1, 1, 1, 0.8f})};
  AddLevelled(out, {{-0.25f, 0.5f}, {0.25f, 0.5f}, {0.35f, -0.5f}, {-0.35f, -0.5f}}, Role::Emission);
  return out;
}

// Shuriken thrower: the blades and their hub.
std::vector<ArtShape> DartBlades() {
  const Outline star = Star(4, 1.2f, 0.35f, 90);
  return {Body(star, Role::Emission, kBright, 0.3f), Edge(Outline(star.begin() + 1, star.end() - 1), kEdge, Role::Emission)};
}

std::vector<ArtShape> DartHub() {
  return {ArtShape::Ring({0, 0}, 0.3f, 0.1f, Role::Emission, kBright, true), Dot({0, 0}, 0.14f, Role::Emission)};
}

// Snow slow: six beads on a ring, an ice crystal beyond each.
std::vector<ArtShape> SnowArm() {
  constexpr Color ice{0.75f, 0.95f, 1, 1};
  std::vector<ArtShape> out;
  AddSteel(out, RegularPolygon(6, 0.2f, 90), ice);
  return out;
}

std::vector<ArtShape> SnowCrystal() {
  return {Halo({0, 0}, 0.5f, Role::Emission, kBright, 0.2f), Lit(Star(6, 0.36f, 0.12f, 90), Role::Emission),
          Dot({0, 0}, 0.08f, Role::Own, kBright)};
}

}  // namespace

void RegisterWeaponArt() {
  Add("lazer_gun_barrel", LazerBarrel());
  Add("lazer_gun_side", LazerSide());
  Add("swirl_gun", SwirlGun());
  Add("rocket_pod_flank", RocketFlank());
  Add("rocket_pod_front", RocketFront());
  Add("rocket_pod_back", RocketBack());
  Add("ray_gun", RayGun());
  Add("guided_missile_base", GuidedMissileBase());
  Add("lightning_base", LightningBase());
  Add("magnet_core", MagnetCore());
  Add("magnet_mount", MagnetMount());
  Add("magnet_pole", MagnetPole());
  Add("engine_body", EngineBody());
  Add("engine_nozzle", EngineNozzle());
  Add("dart_blades", DartBlades());
  Add("dart_hub", DartHub());
  Add("snow_arm", SnowArm());
  Add("snow_crystal", SnowCrystal());
}

}  // namespace ng::scenes::art
