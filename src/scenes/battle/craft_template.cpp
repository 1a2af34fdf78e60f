/*
 * Builds the player's craft as one object tree: a root with the movement, shooting and collision
 * components, and children for the body, shield, guns, ray and light link. BuildCraft creates the
 * children first, because the Player and PlayerShooting components are then given pointers to
 * them. Shots come in as templates, but the ray is a child of the craft that stays inactive until
 * it is needed. AddGun is also open to other builders that need a mount point.
 */
#include <string>

#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/player_ray.h"
#include "combat/player_shooting.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {

SceneObject* AddGun(SceneObject* shooter, const char* name, Vector3 at) {
  SceneObject* gun = shooter->CreateChild(name);
  gun->transform()->SetLocalPosition(at);
  auto* flash = gun->AddComponent<ParticleSystem>();
  flash->duration = 0.08f;
  flash->startLifetime = 0.08f;
  // Silent on creation; the shooting component gets hold of this flash through its gun VFX fields.
  flash->playOnAwake = false;
  flash->startColor = {0.6f, 0.95f, 1, 1};
  return gun;
}

namespace {

// The craft's ray: a beam from the central gun past the top of the view (the
// craft flies at 0.6 scale), burning what stays in its trigger; wider layers
// join with gun power.
SceneObject* BuildCraftRay(SceneObject* craft) {
  // Lengths are in the craft's local units. The beam runs from y 0.75, the height of CentralGun in
  // BuildCraft, to 24.75; at 0.6 scale its 24 units cover 14.4. Move the gun and kMuzzleY
  // together.
  constexpr float kMuzzleY = 0.75f, kLength = 24, kWidth = 0.25f;
  constexpr Color kColor{0.5f, 0.9f, 1, 1};
  const auto beam = [&](SceneObject* o, float width, Color color) {
    auto* line = o->AddComponent<LineRenderer>();
    // Local points make the beam follow the craft's position and scale.
    line->useWorldSpace = false;
    line->SetPositions({{0, kMuzzleY, 0}, {0, kMuzzleY + kLength, 0}});
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = color;
  };
  SceneObject* ray = craft->CreateChild("PlayerRay");
  ray->SetLayer(kPlayerShotLayer);
  beam(ray, kWidth, kColor);
  auto* body = ray->AddComponent<Rigidbody2D>();
  body->isKinematic = true;
  body->gravityScale = 0;
  auto* box = ray->AddComponent<BoxCollider2D>();
  // Slightly wider than the visible beam: 0.25 * 1.6 = 0.4. The offset puts the box's centre at
  // 0.75 + 12 = 12.75, so it covers the same stretch as the line.
  box->size = {kWidth * 1.6f, kLength};
  box->offset = {0, kMuzzleY + kLength / 2};
  auto* burn = ray->AddComponent<PlayerRay>();
  burn->frequency = 0.1f;
  burn->damage = 3;
  Ref<SceneObject>* stages[] = {&burn->rayVfx.stage2, &burn->rayVfx.stage3, &burn->rayVfx.stage4};
  // Stage i + 2 is (i + 2) / 1.5 times the base width: about 0.33, 0.5 and 0.67 for stages 2 to 4.
  // The stages get no collider, so they widen the look of the ray but not the box that burns.
  for (int i = 0; i < 3; ++i) {
    SceneObject* stage = ray->CreateChild("Stage" + std::to_string(i + 2));
    beam(stage, kWidth * static_cast<float>(i + 2) / 1.5f, {kColor.r, kColor.g, kColor.b, 0.35f});
    stage->SetActive(false);
    *stages[i] = stage;
  }
  ray->SetActive(false);
  return ray;
}

}  // namespace

SceneObject* BuildCraft(Scene& scene, const PlayerShotTemplates& shots, const EffectTemplates& fx) {
  SceneObject* craft = scene.CreateObject("Player");
  craft->SetTag("Player");
  craft->SetLayer(kPlayerLayer);

  SceneObject* body = craft->CreateChild("planeNo2");
  AddMesh(body, "craft_one", {0.3f, 0.8f, 1, 1});
  // Restarted by every hit that does not kill.
  SceneObject* shield = craft->CreateChild("Shield");
  auto* shieldFx = shield->AddComponent<ParticleSystem>();
  shieldFx->duration = 0.6f;
  shieldFx->startColor = {0.4f, 0.8f, 1, 0.8f};
  shield->SetActive(false);

  SceneObject* right = AddGun(craft, "RightGun", {0.45f, 0.35f, 0});
  SceneObject* left = AddGun(craft, "LeftGun", {-0.45f, 0.35f, 0});
  SceneObject* central = AddGun(craft, "CentralGun", {0, 0.75f, 0});
  SceneObject* ray = BuildCraftRay(craft);
  SceneObject* link = craft->CreateChild("LightLink");
  link->SetLayer(kPlayerShotLayer);
  link->SetActive(false);

  auto* player = craft->AddComponent<Player>();
  player->damageFrequency = 1.0f;
  player->shield = shield;
  player->destructionFX = fx.craftExplosion;
  player->planeNo2 = body;

  // The finger keeps its offset to the craft and moves it sideways only.
  auto* moving = craft->AddComponent<PlayerMoving>();
  moving->handlingType = HandlingType::offset;

  auto* shooting = craft->AddComponent<PlayerShooting>();
  // The ray has no shot template because its beam is the PlayerRay child, which has its own damage
  // and frequency. The names must match the HUD's menu icon children.
  shooting->shootingModes = {
      {"short_lazer", 8, shots.shortLazer, 0},
      {"swirling", 2, shots.swirling, 0},
      {"rocket", 1.5f, shots.rocket, 0},
      {"ray", 0, nullptr, 0},
  };
  shooting->guns.rightGun = right;
  shooting->guns.leftGun = left;
  shooting->guns.centralGun = central;
  shooting->guns.PlayerRay = ray;
  shooting->guns.LightLink = link;
  shooting->guns.rightGunVFX = right->GetComponent<ParticleSystem>();
  shooting->guns.leftGunVFX = left->GetComponent<ParticleSystem>();
  shooting->guns.centralGunVFX = central->GetComponent<ParticleSystem>();

  auto* rb = craft->AddComponent<Rigidbody2D>();
  // Kinematic and without gravity, so the craft goes where code puts it and does not fall.
  rb->isKinematic = true;
  rb->gravityScale = 0;
  craft->AddComponent<CircleCollider2D>()->radius = 0.45f;
  return craft;
}

}  // namespace ng::scenes::battle
