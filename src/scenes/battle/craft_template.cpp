#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {
namespace {

SceneObject* Gun(SceneObject* craft, const char* name, Vector3 at) {
  SceneObject* gun = craft->CreateChild(name);
  gun->transform()->SetLocalPosition(at);
  auto* flash = gun->AddComponent<ParticleSystem>();
  flash->duration = 0.08f;
  flash->startLifetime = 0.08f;
  flash->playOnAwake = false;
  flash->startColor = {0.6f, 0.95f, 1, 1};
  return gun;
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

  SceneObject* right = Gun(craft, "RightGun", {0.45f, 0.35f, 0});
  SceneObject* left = Gun(craft, "LeftGun", {-0.45f, 0.35f, 0});
  SceneObject* central = Gun(craft, "CentralGun", {0, 0.75f, 0});
  SceneObject* ray = craft->CreateChild("PlayerRay");
  auto* beam = ray->AddComponent<LineRenderer>();
  beam->SetPositionCount(2);
  beam->startWidth = beam->endWidth = 0.25f;
  beam->startColor = beam->endColor = {0.5f, 0.9f, 1, 1};
  beam->useWorldSpace = false;
  beam->SetPosition(0, {0, 0.75f, 0});
  beam->SetPosition(1, {0, 16, 0});
  ray->SetActive(false);
  SceneObject* link = craft->CreateChild("LightLink");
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
  rb->isKinematic = true;
  rb->gravityScale = 0;
  craft->AddComponent<CircleCollider2D>()->radius = 0.45f;
  return craft;
}

}  // namespace ng::scenes::battle
