// A shot that damages on contact: a player shot hits enemies, an enemy shot
// hits the craft and nothing else.
#pragma once

#include "combat/combat_tally.h"
#include "platform/core/component.h"
#include "platform/core/name_has.h"
#include "platform/core/scene_object.h"

namespace ng {

class Enemy;

class Projectile : public Behaviour {
 public:
  NG_CLONEABLE(Projectile)

  int damage = 0;                     // per hit
  bool enemyBullet = false;           // hits the craft only
  bool destroyedByCollision = false;  // ends at its first hit, else flies through
  bool isPooled = false;              // deactivated instead of destroyed
  Ref<SceneObject> shootWeapon;       // the weapon that fired this copy (recorded by the pool)
  int firedBy = CombatTally::kCraftGuns;  // tally source of its damage: a weapon kind or the craft's guns

  // Ends the shot: a shuriken frees its weapon for the next throw, a homing
  // shot leaves its Boom effect; then back to the pool, or destroyed at the
  // end of the frame.
  void Destruction();

  // Enemy shots hit the "Player"; player shots hit "Enemy" and, once it is
  // on screen (y below 8), "EnemyCrash". Anything else is flown through.
  void OnTriggerEnter2D(Collider2D& other) override;

 protected:
  // Ends the shot once the battle is no longer active, and a shuriken once it
  // is back down at its muzzle's height.
  void FixedUpdate() override;

 private:
  void HitDanceEnemy(SceneObject& target);
  void HitCrashEnemy(SceneObject& target);
  // The hit squash: scale to `factor` of the enemy's scale and back, 0.1 s
  // each way; isHurt keeps a second one from starting meanwhile.
  static void Squash(Enemy& enemy, float factor);
  NameHas shuriken_{"Shuriken"};
};

}  // namespace ng
