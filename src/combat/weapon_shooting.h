// A mounted weapon's own firing: in the weapon's mode, at its level's rate,
// with its level's damage and looks written into each projectile it fires.
#pragma once

#include <memory>
#include <vector>

#include "combat/shooting_mode.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace ng {

class AudioClip;
class SoundManager;
class Weapon;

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

  static inline Singleton<WeaponShooting> instance;  // the first weapon while it lives

  // One shot in the weapon's mode; nothing while the game is not active.
  void MakeAShot();
  // Places `lazer` at `position` turned by `eulerAngles` (degrees), activates
  // it, then dresses it for this weapon's level.
  void CreateLazerShot(SceneObject* lazer, Vector3 position, Vector3 eulerAngles);

 protected:
  void Awake() override;
  // Takes the muzzle effect from the muzzle (ray and light-link weapons have
  // none) and the effects volume from the stored settings.
  void Start() override;
  void Update() override;

 private:
  // The shootingModes entry of `mode`, or nullptr when the weapon has none.
  ShootingMode* Entry(ActiveShootingMode mode);
  // A pooled copy of the entry's projectile owned by this weapon, still inactive.
  SceneObject* Pooled(const ShootingMode& mode);
  // A pooled copy of the entry's projectile fired from the muzzle, unturned.
  SceneObject* ShotAtMuzzle(const ShootingMode& mode);
  void RocketShot(ShootingMode& mode, const Weapon& weapon);
  // Damage and looks of `shot` for the weapon's level, by the shot's name.
  void Dress(SceneObject& shot, const Weapon& weapon);
  // One-shot of a sound manager clip on the weapon's own audio source.
  void PlayClip(std::shared_ptr<AudioClip> SoundManager::*clip);
};

}  // namespace ng
