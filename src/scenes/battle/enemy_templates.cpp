/*
 * Builds the enemy templates that the spawners copy, in two families driven by small tables of
 * looks. Both go through AddEnemy for their health, shot, score and effects, then get their own
 * way of moving: crash enemies carry a Done_Mover, dance enemies a FollowThePath. The order of
 * each table is part of the contract, since callers choose from the returned lists by position.
 */
#include <array>

#include "combat/enemy.h"
#include "combat/self_destory.h"
#include "levels/done_mover.h"
#include "levels/follow_the_path.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/mesh_renderer.h"
#include "scenes/battle/battle_layers.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {
namespace {

// What every enemy carries; the spawners overwrite health per wave.
Enemy* AddEnemy(SceneObject* t, const EffectTemplates& fx, SceneObject* shot, ProjectileType kind, int health,
                int score, int shotChance, float shotMin, float shotMax) {
  auto* e = t->AddComponent<Enemy>();
  e->health = health;
  // The shot and its kind are set separately and not compared, so the caller must pass a matching
  // pair.
  e->Projectile = shot;
  e->projectileType = kind;
  // Position matters here: debris is entry 0 and the pooled explosion entry 1.
  e->destructionVFX = {fx.enemyDebris, fx.enemyExplosion};
  e->hitRayEffect = fx.hitSpark;
  // Enemies are not among the templates given to the pool in BuildPool, unlike the explosion and
  // spark they leave.
  e->isPooled = false;
  e->scoreReward = score;
  e->shotChance = shotChance;
  e->shotTimeMin = shotMin;
  e->shotTimeMax = shotMax;
  return e;
}

struct CrashLook {
  const char* name;
  const char* mesh;
  float radius;
  int score;
};

struct DanceLook {
  const char* name;  // the EnemyDanceType name
  const char* mesh;
  Color emission;
  ProjectileType shot;
  int score;
};

}  // namespace

std::vector<SceneObject*> BuildCrashTemplates(Scene& scene, const EffectTemplates& fx,
                                              const EnemyShotTemplates& shots) {
  // The spawner picks among all but the last; the last is the heavy one.
  static constexpr std::array<CrashLook, 3> kLooks{{
      {"EnemyCrash_Dart", "crash_dart", 0.45f, 10},
      {"EnemyCrash_Wedge", "crash_wedge", 0.5f, 10},
      {"EnemyCrash_Heavy", "crash_heavy", 0.7f, 30},
  }};
  std::vector<SceneObject*> out;
  for (const CrashLook& look : kLooks) {
    SceneObject* t = scene.CreateTemplate(look.name);
    t->SetTag("EnemyCrash");
    t->SetLayer(kEnemyLayer);
    // All three kinds start with the same health, shot and timing; the table varies only mesh,
    // radius and score. What sets the heavy one apart here is its 0.7 radius and 30 points.
    AddEnemy(t, fx, shots.straight, ProjectileType::Enemy_Straight_P, 20, look.score, 25, 1.0f, 3.0f);
    t->AddComponent<Done_Mover>()->speed = 2;
    // Gravity is off so that it adds nothing to the mover's speed. Unlike the dance enemies' body,
    // this one is not made kinematic.
    t->AddComponent<Rigidbody2D>()->gravityScale = 0;
    t->AddComponent<CircleCollider2D>()->radius = look.radius;
    t->AddComponent<SelfDestory>();
    // The spawner writes the wave colour into both emissions.
    AddMesh(t, look.mesh, Color::white());
    SceneObject* glow = t->CreateChild("Glow");
    // The glow mesh name is derived, "crash_dart" giving "crash_dart_glow", so a new crash mesh
    // needs a partner with that ending.
    AddMesh(glow, std::string(look.mesh) + "_glow", Color::white())->material().SetColor("_Emission", Color::white());
    out.push_back(t);
  }
  return out;
}

std::vector<SceneObject*> BuildDanceTemplates(Scene& scene, const EffectTemplates& fx,
                                              const EnemyShotTemplates& shots) {
  // Rows must stay in EnemyDanceType order, because the waves are built from the resulting list.
  static constexpr std::array<DanceLook, 6> kLooks{{
      {"Enemy_2Angle", "dance_2angle", {1.0f, 0.45f, 0.3f, 1}, ProjectileType::Enemy_Straight_P, 20},
      {"Enemy_3Angle", "dance_3angle", {1.0f, 0.8f, 0.25f, 1}, ProjectileType::Enemy_Homing_P, 20},
      {"Enemy_4Darts", "dance_4darts", {0.4f, 1.0f, 0.5f, 1}, ProjectileType::Enemy_Straight_P, 25},
      {"Enemy_5Loop", "dance_5loop", {0.35f, 0.7f, 1.0f, 1}, ProjectileType::Enemy_Scattering_P, 25},
      {"Enemy_Cross", "dance_cross", {0.85f, 0.4f, 1.0f, 1}, ProjectileType::Enemy_Homing_P, 30},
      {"Enemy_CircleLoop", "dance_circleloop", {1.0f, 0.4f, 0.75f, 1}, ProjectileType::Enemy_Scattering_P, 30},
  }};
  std::vector<SceneObject*> out;
  for (const DanceLook& look : kLooks) {
    SceneObject* t = scene.CreateTemplate(look.name);
    t->SetTag("Enemy");
    t->SetLayer(kEnemyLayer);
    // Parked far above the field until its wave puts it on the path.
    t->transform()->SetPosition({0, 30, 0});
    // Straight is the fallback: a kind added to ProjectileType would fire straight shots until it
    // gets a branch here. Enemy_5Loop, for example, scatters, so it receives the ring creator and
    // not the ring's single shot.
    SceneObject* shot = look.shot == ProjectileType::Enemy_Homing_P       ? shots.homing
                        : look.shot == ProjectileType::Enemy_Scattering_P ? shots.scattering
                                                                          : shots.straight;
    AddEnemy(t, fx, shot, look.shot, 30, look.score, 35, 1.5f, 4.0f);
    t->AddComponent<FollowThePath>();
    auto* body = t->AddComponent<Rigidbody2D>();
    // The path sets the position, so the body is kinematic and forces cannot push the enemy off
    // its formation.
    body->isKinematic = true;
    body->gravityScale = 0;
    t->AddComponent<CircleCollider2D>()->radius = 0.45f;
    AddMesh(t, look.mesh, look.emission);
    out.push_back(t);
  }
  return out;
}

}  // namespace ng::scenes::battle
