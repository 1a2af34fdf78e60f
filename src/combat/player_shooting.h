// The craft's own guns, firing in the mode and power that bonuses select.
#pragma once

#include <vector>

#include "combat/shooting_mode.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"

namespace ng {

class PlayerShooting : public Behaviour {
 public:
  NG_CLONEABLE(PlayerShooting)

  ActiveShootingMode activeShootingMode = ActiveShootingMode::Short_Lazer;
  int weaponPower = 1;     // bonus level, 1 to maxweaponPower
  int maxweaponPower = 4;
  std::vector<ShootingMode> shootingModes;  // at least Short_Lazer to Ray
  Guns guns;
  bool shootingIsActive = true;  // off while paused

  static inline Singleton<PlayerShooting> instance;

  // One shot in the current mode; nothing while the game is not active.
  void MakeAShot();
  // Places `lazer` at `position` turned by `eulerAngles` (degrees) and activates it.
  void CreateLazerShot(SceneObject* lazer, Vector3 position, Vector3 eulerAngles);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Fires the Short_Lazer fan of the current weaponPower.
  void ShortLazerShot(const SceneObject* projectile);
  // A pooled copy of `projectile` (no owner), or nullptr without one.
  SceneObject* Pooled(const SceneObject* projectile);
  void LazerFromGun(const SceneObject* projectile, const Ref<SceneObject>& gun, float angle);
};

}  // namespace ng
