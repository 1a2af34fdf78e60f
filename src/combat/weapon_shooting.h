// A mounted weapon's own firing: in the weapon's mode, at its level's rate,
// with its level's damage and looks written into each projectile it fires.
#pragma once

#include <vector>

#include "combat/shooting_mode.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

class WeaponShooting : public Behaviour {
 public:
  NG_CLONEABLE(WeaponShooting)

  ActiveShootingMode activeShootingMode = ActiveShootingMode::Short_Lazer;
  int weaponPower = 1;     // divides the rocket interval; nothing raises it
  int maxweaponPower = 4;  // not read for weapons
  std::vector<ShootingMode> shootingModes;  // indexed by mode value
  Guns guns;                                // centralGun is the muzzle
  bool shootingIsActive = true;             // follows PlayerMoving::controlIsActive
  std::vector<Ref<SceneObject>> _listBoomer;  // this weapon's shuriken in flight

  static inline Ref<WeaponShooting> instance;  // claimed by the first weapon while it lives
  static void ResetStatics();

  // One shot in the weapon's mode; nothing while the game is not active.
  void MakeAShot();
  // Places `lazer` at `position` turned by `eulerAngles` (degrees), activates
  // it, then dresses it for this weapon's level.
  void CreateLazerShot(SceneObject* lazer, Vector3 position, Vector3 eulerAngles);
};

}  // namespace ng
