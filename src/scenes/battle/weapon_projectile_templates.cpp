// What the mounted weapons fire. The weapon dresses each shot for its level
// by name ("Player_Short_Lazer", "Player_Follow_Lazer", "Shuriken", "Snow",
// "Rocket"), so the names and the per-level children below are part of the
// firing rules, not decoration.
#include <string>

#include "combat/bullets_follow.h"
#include "combat/boomer_suriken.h"
#include "combat/direct_moving.h"
#include "combat/projectile.h"
#include "combat/rocket.h"
#include "combat/swirling_projectile_center.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {
namespace {

constexpr Color kLazerColor{0.85f, 0.92f, 1.0f, 1};
constexpr Color kSwirlColor{0.7f, 0.5f, 1.0f, 1};
constexpr Color kMissileColor{1.0f, 0.85f, 0.4f, 1};
constexpr Color kGuideColor{0.45f, 1.0f, 0.6f, 1};
constexpr Color kDartColor{1.0f, 0.95f, 0.7f, 1};
constexpr Color kSnowColor{0.75f, 0.95f, 1.0f, 1};

constexpr int kLevels = 5;

// Children "<prefix>1".."<prefix>5" under `parent`, one look per weapon level, the first on.
void AddLevelLooks(SceneObject* parent, const std::string& prefix, const std::string& sprite, Color color) {
  for (int level = 1; level <= kLevels; ++level) {
    SceneObject* look = parent->CreateChild(prefix + std::to_string(level));
    AddSprite(look, sprite + std::to_string(level), color, 4);
    look->SetActive(level == 1);
  }
}

// A player shot that hits enemies; the weapon writes its damage when dressed.
Projectile* AddPlayerShot(SceneObject* o, int damage, bool endsAtFirstHit, bool pooled) {
  auto* shot = o->AddComponent<Projectile>();
  shot->damage = damage;
  shot->destroyedByCollision = endsAtFirstHit;
  shot->isPooled = pooled;
  return shot;
}

SceneObject* ShortLazer(Scene& scene) {
  SceneObject* t = scene.CreateTemplate("Player_Short_Lazer_Weapon");
  AddPlayerShot(t, 10, true, true);
  t->AddComponent<DirectMoving>()->speed = 15.0f;
  t->SetLayer(kPlayerShotLayer);
  auto* body = t->AddComponent<Rigidbody2D>();
  body->isKinematic = true;
  body->gravityScale = 0;
  t->AddComponent<BoxCollider2D>()->size = {0.15f, 0.5f};
  // Out of the view long before this; the pool gets it back.
  AddLifetime(t, 1.6f, true);
  AddLevelLooks(t, "Bullet_Glod_Arrow", "gold_arrow_", kLazerColor);
  return t;
}

// The centre carries no collider: its two balls hit, and it goes once both
// have. The balls must stay its first two children.
SceneObject* SwirlCentre(Scene& scene) {
  SceneObject* t = scene.CreateTemplate("Player_Swirl_Centre");
  t->SetLayer(kPlayerShotLayer);
  auto* centre = t->AddComponent<SwirlingProjectileCenter>();
  centre->speed = 5.0f;
  centre->basicRotationSpeed = 36.0f;  // one turn a second at power 1
  centre->basicMaxRadius = 0.6f;
  centre->expansionSpeed = 1.2f;
  // Well above the view by then (it starts below y 0 and climbs 5 a second).
  AddLifetime(t, 4.0f, false);
  for (const char* name : {"SwirlBall1", "SwirlBall2"}) {
    SceneObject* ball = t->CreateChild(name);
    AddPlayerShot(ball, 14, true, false);
    AddTriggerCircle(ball, 0.25f, kPlayerShotLayer);
    AddSprite(ball, "swirl", kSwirlColor, 4);
  }
  return t;
}

SceneObject* WeaponRocket(Scene& scene, const EffectTemplates& fx) {
  SceneObject* t = scene.CreateTemplate("Player_Rocket_Weapon");
  auto* rocket = t->AddComponent<Rocket>();
  rocket->acceleration = 12;
  rocket->startingSpeed = 3;
  rocket->maxSpeed = 13;
  rocket->attackRange = 0.3f;  // level 1; the weapon writes range and damage per shot
  rocket->damage = 20;
  rocket->explosionVFX = fx.rocketExplosion;
  AddTriggerCircle(t, 0.25f, kPlayerShotLayer);
  AddSprite(t, "rocket", kMissileColor, 4);
  AddLevelLooks(t->CreateChild("Content"), "Missile", "missile_", kMissileColor);
  return t;
}

SceneObject* FollowLazer(Scene& scene) {
  SceneObject* boom = scene.CreateTemplate("GuideMissileBoom");
  AddLifetime(boom, 0.5f, false);
  AddBurst(boom, 0.5f, kGuideColor);
  AddSprite(boom, "explosion_small", kGuideColor, 7);

  SceneObject* t = scene.CreateTemplate("Player_Follow_Lazer");
  AddPlayerShot(t, 12, true, true);
  t->AddComponent<DirectMoving>()->speed = 8.0f;
  t->AddComponent<BulletsFollow>()->Boom = boom;
  AddTriggerCircle(t, 0.2f, kPlayerShotLayer);
  // A shot that circles a target it cannot reach gives up.
  AddLifetime(t, 3.5f, true);
  AddLevelLooks(t->CreateChild("Content"), "GuideMissile", "guide_missile_", kGuideColor);
  return t;
}

// No lifetime: the weapon throws again only once this one is back, and the
// return (or the end of the battle) is what hands it back to the pool.
SceneObject* Shuriken(Scene& scene) {
  SceneObject* t = scene.CreateTemplate("Player_Shuriken");
  AddPlayerShot(t, 8, false, true);
  t->AddComponent<DirectMoving>();  // the boomerang flight; its speed is not read
  t->AddComponent<BoomerSuriken>();
  AddTriggerCircle(t, 0.35f, kPlayerShotLayer);
  AddSprite(t, "shuriken", kDartColor, 4);
  return t;
}

// "SnowSlow" in the name makes the rocket the snow variant with the short fuse.
SceneObject* Snow(Scene& scene) {
  SceneObject* ice = scene.CreateTemplate("Snowflake");
  ice->AddComponent<destroyMe>();
  AddSprite(ice, "snowflake", kSnowColor, 6);

  SceneObject* burst = scene.CreateTemplate("SnowBurst");
  AddLifetime(burst, 0.6f, false);
  AddBurst(burst, 0.6f, kSnowColor);
  AddSprite(burst, "snow_burst", kSnowColor, 7);

  SceneObject* t = scene.CreateTemplate("Player_SnowSlow");
  auto* snow = t->AddComponent<Rocket>();
  snow->acceleration = 4;
  snow->startingSpeed = 5;
  snow->maxSpeed = 8;
  // Level 1; the weapon writes damage, range, slow and ice time per shot.
  snow->attackRange = 0.5f;
  snow->slowRate = 0.8f;
  snow->snowTime = 1.3f;
  snow->damage = 10;
  snow->explosionVFX = burst;
  t->AddComponent<IceBlock>()->iceEffect = ice;
  AddTriggerCircle(t, 0.25f, kPlayerShotLayer);
  AddSprite(t, "snowball", kSnowColor, 4);
  return t;
}

}  // namespace

WeaponShotTemplates BuildWeaponShotTemplates(Scene& scene, const EffectTemplates& fx) {
  WeaponShotTemplates shots;
  shots.shortLazer = ShortLazer(scene);
  shots.swirl = SwirlCentre(scene);
  shots.rocket = WeaponRocket(scene, fx);
  shots.followLazer = FollowLazer(scene);
  shots.shuriken = Shuriken(scene);
  shots.snow = Snow(scene);
  return shots;
}

}  // namespace ng::scenes::battle
