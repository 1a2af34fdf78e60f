/*
 * Times the craft's shots and fires them by mode. Update takes the active mode's entry in
 * shootingModes, waits for its nextFire and calls MakeAShot, which draws lasers and rockets from
 * the pool, instantiates swirls and merely switches the ray object on. Pooled shots are placed and
 * marked with the craft guns' id before they become active.
 */
#include "combat/player_shooting.h"

#include "combat/combat_tally.h"
#include "combat/player_moving.h"
#include "combat/pooling_controller.h"
#include "combat/shot_attribution.h"
#include "flow/battle_state.h"
#include "frontend/sound_manager.h"
#include "platform/core/objects.h"
#include "platform/render/particle_system.h"
#include "platform/time/clock.h"

namespace ng {

namespace {
void Play(const Ref<ParticleSystem>& vfx) {
  if (vfx) vfx->Play();
}
}  // namespace

void PlayerShooting::Awake() { instance.Claim(this); }

void PlayerShooting::Update() {
  if (!shootingIsActive) return;
  const float now = Time::time();
  const auto m = static_cast<size_t>(activeShootingMode);
  if (activeShootingMode == ActiveShootingMode::Ray) {
    // The ray has no timer: MakeAShot is called on every frame and acts only while the ray is off.
    MakeAShot();
    return;
  }
  // Scenes set up entries for the modes bonuses choose; nothing to time otherwise.
  if (m >= shootingModes.size()) return;
  ShootingMode& mode = shootingModes[m];
  if (!(now > mode.nextFire)) return;
  MakeAShot();
  float interval = 1 / mode.fireRate;
  // A rocket at fireRate 1 and power 4 waits 1 / 4 = 0.25 s, so weaponPower must not be 0 here.
  if (activeShootingMode == ActiveShootingMode::Rocket) interval /= static_cast<float>(weaponPower);
  // The time belongs to the mode, so a mode just switched to may fire at once. It moves on even if
  // MakeAShot returned early.
  mode.nextFire = now + interval;
}

void PlayerShooting::MakeAShot() {
  if (!GateIsActive()) return;
  const auto m = activeShootingMode;
  if (static_cast<int>(m) >= static_cast<int>(ActiveShootingMode::Follow_Lazer)) return;
  // The ray ends with the first shot of another mode, not at the mode change itself.
  if (m != ActiveShootingMode::Ray && guns.PlayerRay && guns.PlayerRay->activeSelf()) guns.PlayerRay->SetActive(false);
  const auto index = static_cast<size_t>(m);
  const SceneObject* projectile = index < shootingModes.size() ? shootingModes[index].projectileObject.get() : nullptr;
  switch (m) {
    case ActiveShootingMode::Short_Lazer:
      ShortLazerShot(projectile);
      PlaySoundIfAny("shortLazer");
      break;
    case ActiveShootingMode::Swirling:
      if (projectile && guns.centralGun) {
        Transform* gun = guns.centralGun->transform();
        if (SceneObject* swirl = Instantiate(projectile, gun->position(), gun->rotation()))
          MarkLaunched(*swirl, CombatTally::kCraftGuns);
      }
      PlaySoundIfAny("swirling");
      break;
    case ActiveShootingMode::Rocket:
      if (SceneObject* rocket = Pooled(projectile)) {
        rocket->transform()->SetPosition(transform()->position());
        MarkLaunched(*rocket, CombatTally::kCraftGuns);
        // Activation comes last because it runs the copy's OnEnable, which then finds the new
        // place and mark.
        rocket->SetActive(true);
      }
      PlaySoundIfAny("rocket");
      break;
    case ActiveShootingMode::Ray:
      // Activation is the shot here: it counts once however long the ray burns, and PlayerRay's
      // OnEnable sets the beam layers. Without steering control the ray does not come on, but one
      // already on stays.
      if (guns.PlayerRay && !guns.PlayerRay->activeSelf() && PlayerMoving::instance &&
          PlayerMoving::instance->controlIsActive) {
        guns.PlayerRay->SetActive(true);
        CombatTally::RecordShot(CombatTally::kCraftGuns);
      }
      break;
    default:
      break;
  }
}

void PlayerShooting::CreateLazerShot(SceneObject* lazer, Vector3 position, Vector3 eulerAngles) {
  if (!lazer) return;
  lazer->transform()->SetPosition(position);
  lazer->transform()->SetRotation(Quaternion::Euler(eulerAngles));
  MarkLaunched(*lazer, CombatTally::kCraftGuns);
  lazer->SetActive(true);
}

SceneObject* PlayerShooting::Pooled(const SceneObject* projectile) {
  if (!projectile || !PoolingController::instance) return nullptr;
  return PoolingController::instance->GetPoolingObject(projectile, nullptr);
}

void PlayerShooting::LazerFromGun(const SceneObject* projectile, const Ref<SceneObject>& gun, float angle) {
  if (!gun) return;
  // CreateLazerShot activates the copy before the next gun asks the pool, which would otherwise
  // hand out the same one again.
  CreateLazerShot(Pooled(projectile), gun->transform()->position(), {0, 0, angle});
}

// Power 2 and up fire from the wing guns; each wing shot flashes the opposite muzzle.
void PlayerShooting::ShortLazerShot(const SceneObject* projectile) {
  // Powers 1 to 4 fire 1, 2, 3 and 5 lasers; another value fires none, though the caller still
  // plays the sound.
  switch (weaponPower) {
    case 1:
      LazerFromGun(projectile, guns.centralGun, 0);
      Play(guns.centralGunVFX);
      break;
    case 2:
      LazerFromGun(projectile, guns.rightGun, 0);
      Play(guns.leftGunVFX);
      LazerFromGun(projectile, guns.leftGun, 0);
      Play(guns.rightGunVFX);
      break;
    case 3:
    case 4:
      LazerFromGun(projectile, guns.centralGun, 0);
      LazerFromGun(projectile, guns.rightGun, -5);
      Play(guns.leftGunVFX);
      LazerFromGun(projectile, guns.leftGun, 5);
      Play(guns.rightGunVFX);
      if (weaponPower == 4) {  // the outer pair, without flashes of their own
        LazerFromGun(projectile, guns.leftGun, 15);
        LazerFromGun(projectile, guns.rightGun, -15);
      }
      break;
    default:
      break;
  }
}

}  // namespace ng
