// Records of the firing code: the shooting modes, one mode's rate and
// projectile, and a shooter's gun mount points.
#pragma once

#include <string>

#include "platform/core/object.h"
#include "platform/core/scene_object.h"

namespace ng {

class ParticleSystem;

// How a shooter fires; value for value parallel to WeaponType.
enum class ActiveShootingMode : int {
  Short_Lazer = 0,
  Swirling = 1,
  Rocket = 2,
  Ray = 3,
  Follow_Lazer = 4,
  Light_link = 5,
  CoinCollection = 6,
  SpeedUp = 7,
  Suriken = 8,
  SnowSlow = 9,
};

// One entry of a shooter's shootingModes, indexed by the mode's value.
struct ShootingMode {
  std::string name;
  float fireRate = 0;                 // shots per second
  Ref<SceneObject> projectileObject;  // template fired in this mode
  float nextFire = 0;                 // game time after which the next shot may go
};

// A shooter's mount points and muzzle effects.
struct Guns {
  Ref<SceneObject> rightGun, leftGun, centralGun;
  Ref<SceneObject> PlayerRay;  // switched on in Ray mode
  Ref<SceneObject> LightLink;
  Ref<ParticleSystem> leftGunVFX, rightGunVFX, centralGunVFX;
};

}  // namespace ng
