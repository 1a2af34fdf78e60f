// A hostile craft: health with a floating hit-point bar on the "HPCanvas"
// canvas, damage from the player's weapons, the kill count of the gate, and
// its end (effect, score, maybe a coin, back to the pool or destroyed). It
// also carries the settings of its own single shot.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/time/routine.h"

namespace ng {

class Canvas;

enum class ProjectileType : int { Enemy_Homing_P = 0, Enemy_Scattering_P = 1, Enemy_Straight_P = 2 };

class Enemy : public Behaviour {
 public:
  NG_CLONEABLE(Enemy)

  int health = 0;
  Ref<SceneObject> Projectile;                  // template of the enemy's shot
  std::vector<Ref<SceneObject>> destructionVFX; // only entry 1 is used
  Ref<SceneObject> hitRayEffect;                // pooled spark while a ray burns it
  bool isPooled = false;                        // deactivated at its end, not destroyed
  int scoreReward = 0;
  ProjectileType projectileType = ProjectileType::Enemy_Straight_P;
  Ref<Canvas> hpBarCanvas;  // the canvas tagged "HPCanvas"
  Ref<SceneObject> hpBar;   // this enemy's copy of the canvas's "Slider"
  int shotChance = 0;       // percent
  float shotTimeMin = 0;    // seconds
  float shotTimeMax = 0;
  float nextRayDamage = 0;  // game time before which ray damage is ignored
  int startingHealth = 0;   // health at creation: a full bar
  bool isHurt = false;      // a hit squash is running
  RoutineHandle shp;        // the running bar display

  // One hit of `damage`. Does not check for an enemy already dead: a second
  // call after the killing hit counts a second kill.
  void GetDamage(int damage);
  // Ray and light-link damage, accepted at most once per `frequency` seconds;
  // `weapon` is the ray object or nullptr.
  void GetIndestructibleDamage(float frequency, int damage, SceneObject* weapon);
  // Shows the bar for one second of game time; every call restarts the second.
  void ShowHpBar();
  // Counts the kill for the gate (tags "Enemy" and "EnemyCrash" only).
  void CrashTypeThenAddKillCount();
  // Ends the enemy: effect, score, coin drop by chance, pool or destroy.
  void Destruction();
  // On a template: writes `damageNum` into its projectile template's damage.
  void SetProjectileDamage(int damageNum);
  // Fires at most one shot after a random delay in [shotTimeMin, shotTimeMax],
  // with chance shotChance. Started on every activation of an enemy that has a
  // projectile and a chance above 0.
  Routine ActivateShooting();

 protected:
  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

 private:
  Routine ShowHpBarCor();
  void SetBarValue(float value);
  void PlayDestructionEffect(int r);
};

}  // namespace ng
