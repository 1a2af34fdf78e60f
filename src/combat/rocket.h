// An accelerating missile that explodes on contact with an enemy or when its
// fuse runs out, damaging every enemy within `attackRange`. The snow variant
// (object name with "SnowSlow") slows on-screen enemies and covers them in ice
// instead of damaging them; the ice (`destroyMe`) melts after `snowTime`.
#pragma once

#include "combat/combat_tally.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/time/routine.h"

namespace ng {

class Rocket : public Behaviour {
 public:
  NG_CLONEABLE(Rocket)

  float acceleration = 0;   // units/s², while below maxSpeed
  float startingSpeed = 0;  // speed at each activation
  float maxSpeed = 0;
  float attackRange = 0;    // explosion radius, units
  float slowRate = 1;       // snow: factor on a hit enemy's speed
  float snowTime = 0;       // snow: seconds the ice lasts
  int damage = 0;           // to each enemy in the radius
  Ref<SceneObject> explosionVFX;
  float speed = 0;          // current, units per second
  Ref<SceneObject> shootWeapon;
  int firedBy = CombatTally::kCraftGuns;  // tally source of its damage: a weapon kind or the craft's guns

  // Damages (or, snow variant, slows and ices) every enemy whose collider
  // overlaps the circle of `radius` around the rocket, leaves the explosion
  // effect and deactivates the rocket.
  void ExplosionDamage(float radius);

  // Explodes on touching an enemy of either kind.
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Routine FuseCor();
  bool IsSnow() const;
  // Hit of the explosion on one enemy; `crash` for the falling kind.
  void HitEnemy(SceneObject& enemy, bool crash);
  void PutIce(SceneObject& enemy);
};

// Carried by the snow rocket: the ice it puts on the enemies it slows.
class IceBlock : public Component {
 public:
  NG_CLONEABLE(IceBlock)

  Ref<SceneObject> iceEffect;  // template; its name must contain "Snowflake"
};

// The ice on an enemy: melts after `deathtimer` seconds, doubling the
// enemy's speed once; an ice that carries a BulletsFollow leaves its Boom.
class destroyMe : public Behaviour {
 public:
  NG_CLONEABLE(destroyMe)

  float timer = 0;       // seconds since the ice appeared
  float deathtimer = 3;  // lifetime, seconds

 protected:
  void Update() override;

 private:
  void Melt();
};

}  // namespace ng
