// The backdrop of the battle: planet groups, a falling star and a debris set
// that the level controller's planet spawner sends down behind the fight,
// and a nebula strip scrolling sideways behind everything.
#include <initializer_list>
#include <string>

#include "combat/self_destory.h"
#include "levels/hor_direct_moving.h"
#include "levels/hor_repeating_background.h"
#include "levels/planets_parent.h"
#include "levels/rand_show.h"
#include "levels/star_move.h"
#include "platform/physics/rigidbody_2d.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {
namespace {

// Behind the fight, in front of the strip.
constexpr int kPlanetOrder = -5;
constexpr int kStripOrder = -10;
constexpr float kTileWidth = 20;

struct PlanetLook {
  const char* sprite;
  Vector3 at;  // in the group
  float size;
  Color color;
};

// A group the planet spawner copies at its own place; it ends once its
// pieces have all left the field.
SceneObject* Group(Scene& scene, const char* name, Vector3 at) {
  SceneObject* group = scene.CreateTemplate(name);
  group->SetLayer(kBackdropLayer);
  group->transform()->SetPosition(at);
  group->AddComponent<Planets_Parent>();
  return group;
}

// A piece of a group; the edge rule removes it below the view.
SceneObject* Piece(SceneObject* group, const std::string& name, Vector3 at, float size) {
  SceneObject* piece = group->CreateChild(name);
  piece->SetLayer(kBackdropLayer);
  piece->transform()->SetLocalPosition(at);
  piece->transform()->SetLocalScale({size, size, 1});
  piece->AddComponent<SelfDestory>();
  return piece;
}

SceneObject* PlanetGroup(Scene& scene, const char* name, Vector3 at, std::initializer_list<PlanetLook> planets) {
  SceneObject* group = Group(scene, name, at);
  int n = 0;
  for (const PlanetLook& p : planets) {
    AddSprite(Piece(group, "Planet" + std::to_string(n++), p.at, p.size), p.sprite, p.color, kPlanetOrder);
  }
  return group;
}

// Streaks down to the left, faster than the group drifts.
SceneObject* FallingStar(Scene& scene) {
  SceneObject* group = Group(scene, "FallingStar", {3.2f, 9.5f, 0});
  SceneObject* star = Piece(group, "Star", {}, 0.5f);
  star->transform()->SetLocalEulerAngles({0, 0, -30});
  star->AddComponent<Rigidbody2D>()->gravityScale = 0;
  star->AddComponent<StarMove>();
  AddSprite(star, "star", {1, 1, 0.85f, 1}, kPlanetOrder + 1);
  return group;
}

// Six rocks of which each copy shows one.
SceneObject* DebrisSet(Scene& scene) {
  SceneObject* group = Group(scene, "Debris", {-1.0f, 10.5f, 0});
  SceneObject* pieces = Piece(group, "Pieces", {}, 1);
  for (int i = 0; i < 6; ++i) {
    SceneObject* rock = pieces->CreateChild("Piece" + std::to_string(i));
    rock->SetLayer(kBackdropLayer);
    rock->transform()->SetLocalScale({0.6f + 0.15f * static_cast<float>(i), 0.6f + 0.15f * static_cast<float>(i), 1});
    AddSprite(rock, "debris_" + std::to_string(i), {0.6f, 0.55f, 0.5f, 1}, kPlanetOrder);
  }
  pieces->AddComponent<RandShow>();
  return group;
}

}  // namespace

std::vector<SceneObject*> BuildPlanetTemplates(Scene& scene) {
  return {
      PlanetGroup(scene, "Planets_Giant", {-2.2f, 12, 0}, {{"planet_ringed", {}, 3.2f, {0.9f, 0.7f, 0.5f, 1}}}),
      PlanetGroup(scene, "Planets_Pair", {2.0f, 11.5f, 0},
                  {{"planet_ice", {}, 1.8f, {0.6f, 0.85f, 1, 1}}, {"planet_moon", {1.4f, 1.2f, 0}, 0.6f, {0.8f, 0.8f, 0.8f, 1}}}),
      PlanetGroup(scene, "Planets_Trio", {0.5f, 11, 0},
                  {{"planet_lava", {-1.5f, 0, 0}, 1.1f, {1, 0.45f, 0.3f, 1}},
                   {"planet_gas", {1.2f, 0.8f, 0}, 1.5f, {0.7f, 0.55f, 1, 1}},
                   {"planet_moon", {0.2f, -1.4f, 0}, 0.5f, {0.8f, 0.8f, 0.8f, 1}}}),
      FallingStar(scene),
      DebrisSet(scene),
  };
}

SceneObject* BuildBackdropStrip(Scene& scene) {
  SceneObject* strip = scene.CreateObject("Backdrop");
  strip->SetTag("BackGnd");
  strip->SetLayer(kBackdropLayer);
  strip->AddComponent<HorDirectMoving>()->speed = 0.3f;
  // The strip jumps back one tile each time it has moved a whole tile left;
  // with two equal tiles side by side the jump cannot be seen.
  strip->AddComponent<HorRepeatingBackground>()->horizontalSize = kTileWidth;
  for (int i = 0; i < 2; ++i) {
    SceneObject* tile = strip->CreateChild("Tile" + std::to_string(i));
    tile->SetLayer(kBackdropLayer);
    tile->transform()->SetLocalPosition({kTileWidth * static_cast<float>(i), 0, 0});
    tile->transform()->SetLocalScale({kTileWidth, 18, 1});
    AddSprite(tile, "backdrop_nebula", {0.35f, 0.3f, 0.6f, 1}, kStripOrder);
  }
  return strip;
}

}  // namespace ng::scenes::battle
