// Shots and effects of the battle. Every shot that comes from the pool also
// carries a pooled VisualEffect as its lifetime: shots leave the screen long
// before it runs out, and the pool gets them back instead of losing them.
#include "combat/direct_moving.h"
#include "combat/enemy_homing_projectile.h"
#include "combat/projectile.h"
#include "combat/rocket.h"
#include "combat/scattering_projectiles_creator.h"
#include "combat/visual_effect.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {

void AddTriggerCircle(SceneObject* o, float radius, int layer) {
  o->SetLayer(layer);
  auto* body = o->AddComponent<Rigidbody2D>();
  body->isKinematic = true;
  body->gravityScale = 0;
  o->AddComponent<CircleCollider2D>()->radius = radius;
}

VisualEffect* AddLifetime(SceneObject* o, float seconds, bool pooled) {
  auto* life = o->AddComponent<VisualEffect>();
  life->destructionTime = seconds;
  life->isPooled = pooled;
  return life;
}

ParticleSystem* AddBurst(SceneObject* o, float seconds, Color color) {
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->duration = seconds;
  ps->loop = false;
  ps->playOnAwake = true;
  ps->startColor = color;
  return ps;
}

namespace {

constexpr Color kEnemyShotColor{1.0f, 0.35f, 0.25f, 1};
constexpr Color kPlayerShotColor{0.55f, 0.95f, 1.0f, 1};

// An enemy shot: hits the craft once and ends.
SceneObject* EnemyShot(Scene& scene, const char* name, float speed, const char* sprite) {
  SceneObject* t = scene.CreateTemplate(name);
  auto* shot = t->AddComponent<Projectile>();
  shot->damage = 1;
  shot->enemyBullet = true;
  shot->destroyedByCollision = true;
  shot->isPooled = true;
  t->AddComponent<DirectMoving>()->speed = speed;
  AddTriggerCircle(t, 0.15f, kEnemyShotLayer);
  AddLifetime(t, 6, true);
  AddSprite(t, sprite, kEnemyShotColor, 5);
  return t;
}

}  // namespace

EffectTemplates BuildEffectTemplates(Scene& scene) {
  EffectTemplates fx;

  fx.enemyDebris = scene.CreateTemplate("Debris");
  AddLifetime(fx.enemyDebris, 0.8f, false);
  AddBurst(fx.enemyDebris, 0.8f, Color::white());
  AddMesh(fx.enemyDebris, "debris", Color::white());

  // The enemy tints it (and its fragments) with its own glow colour.
  fx.enemyExplosion = scene.CreateTemplate("Explosion");
  AddLifetime(fx.enemyExplosion, 1.0f, true);
  AddBurst(fx.enemyExplosion, 1.0f, Color::white());
  AddMesh(fx.enemyExplosion, "explosion_ring", Color::white());
  AddMesh(fx.enemyExplosion->CreateChild("Fragment-Triangle"), "fragment_triangle", Color::white());

  fx.hitSpark = scene.CreateTemplate("HitSpark");
  AddLifetime(fx.hitSpark, 0.3f, true);
  AddBurst(fx.hitSpark, 0.3f, Color::yellow());
  AddSprite(fx.hitSpark, "spark", Color::yellow(), 6);

  fx.craftExplosion = scene.CreateTemplate("PlayerExplosion");
  AddLifetime(fx.craftExplosion, 1.5f, false);
  AddBurst(fx.craftExplosion, 1.5f, {1, 0.75f, 0.3f, 1});
  AddSprite(fx.craftExplosion, "explosion_big", {1, 0.75f, 0.3f, 1}, 8);

  fx.rocketExplosion = scene.CreateTemplate("RocketExplosion");
  AddLifetime(fx.rocketExplosion, 0.6f, false);
  AddBurst(fx.rocketExplosion, 0.6f, {1, 0.6f, 0.2f, 1});
  AddSprite(fx.rocketExplosion, "explosion_small", {1, 0.6f, 0.2f, 1}, 7);
  return fx;
}

EnemyShotTemplates BuildEnemyShotTemplates(Scene& scene) {
  EnemyShotTemplates shots;
  // Falls straight down the screen (a reused copy takes the upright craft's heading).
  shots.straight = EnemyShot(scene, "Enemy_Straight_P", -6.0f, "enemy_shot_round");

  // Aimed at the craft when fired: the mover comes first, so a reused copy's
  // heading reset happens before the aim.
  shots.homing = scene.CreateTemplate("Enemy_Homing_P");
  shots.homing->AddComponent<DirectMoving>()->speed = 5.0f;
  auto* homing = shots.homing->AddComponent<EnemyHomingProjectile>();
  homing->damage = 1;
  homing->enemyBullet = true;
  homing->destroyedByCollision = true;
  homing->isPooled = true;
  homing->speed = 5.0f;
  AddTriggerCircle(shots.homing, 0.15f, kEnemyShotLayer);
  AddLifetime(shots.homing, 6, true);
  AddSprite(shots.homing, "enemy_shot_arrow", kEnemyShotColor, 5);

  shots.scatterShot = EnemyShot(scene, "Enemy_Scatter_Shot", 3.5f, "enemy_shot_small");
  // Not a shot itself: a fresh copy fires the ring where the enemy stands and goes.
  shots.scattering = scene.CreateTemplate("Enemy_Scattering_P");
  auto* ring = shots.scattering->AddComponent<ScatteringProjectilesCreator>();
  ring->count = 8;
  ring->speed = 3.5f;
  ring->projectile = shots.scatterShot;
  return shots;
}

PlayerShotTemplates BuildPlayerShotTemplates(Scene& scene, const EffectTemplates& fx) {
  PlayerShotTemplates shots;

  shots.shortLazer = scene.CreateTemplate("Player_Short_Lazer");
  auto* lazer = shots.shortLazer->AddComponent<Projectile>();
  lazer->damage = 10;
  lazer->destroyedByCollision = true;
  lazer->isPooled = true;
  shots.shortLazer->AddComponent<DirectMoving>()->speed = 16.0f;
  {
    shots.shortLazer->SetLayer(kPlayerShotLayer);
    auto* body = shots.shortLazer->AddComponent<Rigidbody2D>();
    body->isKinematic = true;
    body->gravityScale = 0;
    shots.shortLazer->AddComponent<BoxCollider2D>()->size = {0.15f, 0.5f};
  }
  AddLifetime(shots.shortLazer, 1.4f, true);
  AddSprite(shots.shortLazer, "short_lazer", kPlayerShotColor, 4);
  // Looks by weapon level; mounted weapons switch exactly one of them on.
  for (int level = 1; level <= 5; ++level) {
    SceneObject* look = shots.shortLazer->CreateChild("Bullet_Glod_Arrow" + std::to_string(level));
    AddSprite(look, "gold_arrow_" + std::to_string(level), kPlayerShotColor, 4);
    look->SetActive(level == 1);
  }

  shots.swirling = scene.CreateTemplate("Player_Swirling");
  auto* swirl = shots.swirling->AddComponent<Projectile>();
  swirl->damage = 14;
  swirl->destroyedByCollision = false;
  shots.swirling->AddComponent<DirectMoving>()->speed = 9.0f;
  AddTriggerCircle(shots.swirling, 0.3f, kPlayerShotLayer);
  AddLifetime(shots.swirling, 2.5f, false);
  AddSprite(shots.swirling, "swirl", {0.7f, 0.5f, 1, 1}, 4);

  shots.rocket = scene.CreateTemplate("Player_Rocket");
  auto* rocket = shots.rocket->AddComponent<Rocket>();
  rocket->acceleration = 12;
  rocket->startingSpeed = 4;
  rocket->maxSpeed = 14;
  rocket->attackRange = 1.2f;
  rocket->damage = 25;
  rocket->explosionVFX = fx.rocketExplosion;
  AddTriggerCircle(shots.rocket, 0.25f, kPlayerShotLayer);
  AddSprite(shots.rocket, "rocket", {1, 0.85f, 0.4f, 1}, 4);
  SceneObject* content = shots.rocket->CreateChild("Content");
  for (int level = 1; level <= 5; ++level) {
    SceneObject* look = content->CreateChild("Missile" + std::to_string(level));
    AddSprite(look, "missile_" + std::to_string(level), {1, 0.85f, 0.4f, 1}, 4);
    look->SetActive(level == 1);
  }
  return shots;
}

}  // namespace ng::scenes::battle
