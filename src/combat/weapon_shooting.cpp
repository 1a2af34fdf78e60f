/*
 * Fires one weapon in its active mode. Update runs while the craft is under control and calls
 * MakeAShot, every frame for modes that hold back by their own state and by nextFire for the timed
 * ones. MakeAShot takes the level's stats from the Weapon on the same object; muzzle shots come
 * from the pool and CreateLazerShot places, marks, activates and dresses them, while rockets and
 * swirls have paths of their own. For shurikens, _listBoomer is shared with Projectile, which
 * empties it when the shot ends.
 */
#include "combat/weapon_shooting.h"

#include <array>
#include <string>

#include "combat/boomer_suriken.h"
#include "combat/combat_tally.h"
#include "combat/light_ray.h"
#include "combat/player_moving.h"
#include "combat/player_ray.h"
#include "combat/pooling_controller.h"
#include "combat/projectile.h"
#include "combat/rocket.h"
#include "combat/shot_attribution.h"
#include "combat/weapon.h"
#include "data/stored_keys.h"
#include "flow/battle_state.h"
#include "frontend/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/io/stored_settings.h"
#include "platform/render/particle_system.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

// Rocket explosion radius by weapon level 1 to 5.
constexpr std::array<float, 5> kRocketRange = {0.3f, 0.5f, 0.7f, 0.9f, 1.1f};

// Snow shot by weapon level 1 to 5.
struct SnowLevel {
  float attackRange, slowRate, snowTime;
};
constexpr std::array<SnowLevel, 5> kSnowLevels = {
    {{0.5f, 0.8f, 1.3f}, {0.7f, 0.7f, 1.5f}, {0.9f, 0.6f, 2.0f}, {1.3f, 0.5f, 2.2f}, {1.5f, 0.4f, 2.5f}}};

bool Contains(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

// Levels outside 1 to 5 have no row: the shot keeps the values it last had.
template <class T, size_t N>
const T* LevelRow(const std::array<T, N>& table, int level) {
  // The range is tested before the cast, since level 0 would wrap to a huge index; level 1 reads
  // row 0.
  return level >= 1 && level <= static_cast<int>(N) ? &table[static_cast<size_t>(level - 1)] : nullptr;
}

// Shows exactly the children of `parent` whose names contain `look`.
void ShowLooks(SceneObject* parent, const std::string& look) {
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) {
    SceneObject* child = parent->GetChild(i);
    // Children that do not match are switched off, as a pooled shot may still show the look of an
    // earlier launch. The match is by substring: "Missile1" would also show a "Missile10".
    child->SetActive(Contains(child->name(), look));
  }
}

void Play(const Ref<ParticleSystem>& vfx) {
  if (vfx) vfx->Play();
}

int KindOf(const Weapon& weapon) { return static_cast<int>(weapon.weaponType); }

// The swirl's two balls (its first two children) hit with the level's damage.
void ArmSwirlPair(SceneObject& swirl, int damage) {
  for (int i = 0; i < swirl.childCount() && i < 2; ++i)
    if (auto* ball = swirl.GetChild(i)->GetComponent<Projectile>()) ball->damage = damage;
}

}  // namespace

void WeaponShooting::Awake() { instance.Claim(this); }

void WeaponShooting::Start() {
  if (activeShootingMode != ActiveShootingMode::Ray && activeShootingMode != ActiveShootingMode::Light_link &&
      guns.centralGun)
    guns.centralGunVFX = guns.centralGun->GetComponent<ParticleSystem>();
  if (StoredSettings::HasKey(StoredKeys::kEffectsVolume))
    if (auto* source = GetComponent<AudioSource>()) source->volume = StoredSettings::GetFloat(StoredKeys::kEffectsVolume);
}

void WeaponShooting::Update() {
  shootingIsActive = PlayerMoving::instance && PlayerMoving::instance->controlIsActive;
  if (!shootingIsActive) return;
  switch (activeShootingMode) {
    case ActiveShootingMode::Ray:
    case ActiveShootingMode::Light_link:
    case ActiveShootingMode::CoinCollection:
    case ActiveShootingMode::Suriken:
      MakeAShot();
      return;
    default:
      break;
  }
  // Every timed mode runs on its own entry; the shot may change its rate.
  ShootingMode* mode = Entry(activeShootingMode);
  if (!mode) return;
  const float now = Time::time();
  if (!(now > mode->nextFire)) return;
  MakeAShot();
  // Read after the shot, so an upgrade counts at once: a rate of 2 gives 0.5 s, and a rocket at
  // weaponPower 2 gives 0.25 s.
  float interval = 1 / mode->fireRate;
  if (activeShootingMode == ActiveShootingMode::Rocket) interval /= static_cast<float>(weaponPower);
  // Counts from now rather than from the old nextFire, so time without control is not made up by a
  // burst. It moves on even if MakeAShot returned without firing.
  mode->nextFire = now + interval;
}

void WeaponShooting::MakeAShot() {
  if (!GateIsActive()) return;
  const Weapon* weapon = GetComponent<Weapon>();
  if (!weapon) return;
  ShootingMode* mode = Entry(activeShootingMode);
  switch (activeShootingMode) {
    case ActiveShootingMode::Short_Lazer:
      if (!mode) return;
      mode->fireRate = weapon->shootRate;
      if (weaponPower == 1) {
        ShotAtMuzzle(*mode);
        Play(guns.centralGunVFX);
      }
      PlayClip(&SoundManager::shortLazer);
      break;
    case ActiveShootingMode::Swirling:
      if (guns.PlayerRay && guns.PlayerRay->activeSelf()) guns.PlayerRay->SetActive(false);
      if (mode && mode->projectileObject && guns.centralGun) {
        Transform* muzzle = guns.centralGun->transform();
        // The swirl is created new instead of pooled, and marked as a whole so that its children
        // carry the source too.
        if (SceneObject* swirl = Instantiate(mode->projectileObject.get(), muzzle->position(), muzzle->rotation())) {
          MarkLaunched(*swirl, KindOf(*weapon));
          ArmSwirlPair(*swirl, weapon->damage);
        }
      }
      break;
    case ActiveShootingMode::Rocket:
      if (!mode) return;
      RocketShot(*mode, *weapon);
      PlayClip(&SoundManager::rocket);
      break;
    case ActiveShootingMode::Ray:
      // The beam burns with the level's damage, an upgrade included.
      if (auto* burn = guns.PlayerRay ? guns.PlayerRay->GetComponent<PlayerRay>() : nullptr) burn->damage = weapon->damage;
      // Only the switch from off to on counts as a shot; otherwise a burning beam would be counted
      // every frame.
      if (guns.PlayerRay && !guns.PlayerRay->activeSelf() && PlayerMoving::instance &&
          PlayerMoving::instance->controlIsActive) {
        guns.PlayerRay->SetActive(true);
        CombatTally::RecordShot(KindOf(*weapon));
      }
      break;
    case ActiveShootingMode::Follow_Lazer:
      // Only this mode gets here, so the mode's name is spelled out.
      NG_LOG(Info, "weapon kind 2：Follow_Lazer");
      if (!mode) return;
      mode->fireRate = weapon->shootRate;
      // Dress sets only the look of a follow laser, so its damage is written here.
      if (SceneObject* shot = ShotAtMuzzle(*mode))
        if (auto* projectile = shot->GetComponent<Projectile>()) projectile->damage = weapon->damage;
      Play(guns.centralGunVFX);
      break;
    case ActiveShootingMode::Light_link:
      if (auto* link = GetComponent<LightRay>(); link && link->isShoot) {
        // Cleared before firing, so later frames do nothing until isShoot is raised again.
        link->isShoot = false;
        link->GetTheEnemyNearbyAndShoot();
      }
      break;
    case ActiveShootingMode::Suriken:
      // Dress adds the launched shuriken to _listBoomer and Projectile::Destruction clears it,
      // which allows one throw at a time; if the pool gives no shot, the list stays empty and the
      // next frame tries again.
      if (mode && _listBoomer.empty()) ShotAtMuzzle(*mode);
      break;
    case ActiveShootingMode::SnowSlow:
      if (!mode) return;
      ShotAtMuzzle(*mode);
      PlayClip(&SoundManager::snow);
      break;
    case ActiveShootingMode::CoinCollection:
    case ActiveShootingMode::SpeedUp:
      break;  // these weapons act through components of their own
  }
}

void WeaponShooting::RocketShot(ShootingMode& mode, const Weapon& weapon) {
  mode.fireRate = weapon.shootRate;
  SceneObject* rocket = Pooled(mode);
  if (!rocket) return;
  rocket->transform()->SetPosition(transform()->position());
  MarkLaunched(*rocket, KindOf(weapon));
  // Activation runs Rocket::OnEnable, which resets speed and starts the fuse. Damage and
  // attackRange are read only at the explosion, so they can be written afterwards.
  rocket->SetActive(true);
  if (!Contains(rocket->name(), "Rocket")) return;
  if (auto* r = rocket->GetComponent<Rocket>()) {
    r->damage = weapon.damage;
    if (const float* range = LevelRow(kRocketRange, weapon.level)) r->attackRange = *range;
  }
  ShowLooks(rocket->Find("Content"), "Missile" + std::to_string(weapon.level));
}

void WeaponShooting::CreateLazerShot(SceneObject* lazer, Vector3 position, Vector3 eulerAngles) {
  if (!lazer) return;
  // Placed and marked before activation, so the shot does not wake at its last position or with an
  // earlier source. Without a Weapon it is still launched, but unmarked and undressed.
  lazer->transform()->SetPosition(position);
  lazer->transform()->SetRotation(Quaternion::Euler(eulerAngles));
  const Weapon* weapon = GetComponent<Weapon>();
  if (weapon) MarkLaunched(*lazer, KindOf(*weapon));
  lazer->SetActive(true);
  if (weapon) Dress(*lazer, *weapon);
}

void WeaponShooting::Dress(SceneObject& shot, const Weapon& weapon) {
  const std::string& name = shot.name();
  const std::string level = std::to_string(weapon.level);
  if (Contains(name, "Player_Short_Lazer")) {
    if (auto* projectile = shot.GetComponent<Projectile>()) projectile->damage = weapon.damage;
    ShowLooks(&shot, "Bullet_Glod_Arrow" + level);
  }
  if (Contains(name, "Player_Follow_Lazer")) ShowLooks(shot.Find("Content"), "GuideMissile" + level);
  if (Contains(name, "Shuriken")) {
    _listBoomer.emplace_back(&shot);
    if (auto* projectile = shot.GetComponent<Projectile>()) projectile->damage = weapon.damage;
    // The muzzle serves twice: its height tells when the shuriken is back, and its parent is where
    // Destruction looks for this WeaponShooting, so centralGun must be a direct child of the
    // weapon object.
    if (auto* boomer = shot.GetComponent<BoomerSuriken>()) boomer->urmoon = guns.centralGun;
  }
  if (Contains(name, "Snow")) {
    if (auto* snow = shot.GetComponent<Rocket>()) {
      snow->damage = weapon.damage;
      if (const SnowLevel* row = LevelRow(kSnowLevels, weapon.level)) {
        snow->attackRange = row->attackRange;
        snow->slowRate = row->slowRate;
        snow->snowTime = row->snowTime;
      }
    }
  }
}

ShootingMode* WeaponShooting::Entry(ActiveShootingMode mode) {
  const auto index = static_cast<size_t>(mode);
  // A list too short for the mode's value gives null: SnowSlow, value 9, needs ten entries.
  return index < shootingModes.size() ? &shootingModes[index] : nullptr;
}

SceneObject* WeaponShooting::Pooled(const ShootingMode& mode) {
  if (!mode.projectileObject || !PoolingController::instance) return nullptr;
  return PoolingController::instance->GetPoolingObject(mode.projectileObject.get(), gameObject());
}

SceneObject* WeaponShooting::ShotAtMuzzle(const ShootingMode& mode) {
  if (!guns.centralGun) return nullptr;
  SceneObject* shot = Pooled(mode);
  // CreateLazerShot accepts null, so a pool that gives nothing needs no check here. Zero angles
  // ignore the muzzle's own rotation.
  CreateLazerShot(shot, guns.centralGun->transform()->position(), Vector3::zero());
  return shot;
}

void WeaponShooting::PlayClip(std::shared_ptr<AudioClip> SoundManager::*clip) {
  auto* source = GetComponent<AudioSource>();
  // The member pointer is applied only after the instance check, so callers can name a clip while
  // no SoundManager exists.
  if (source && SoundManager::instance) source->PlayOneShot(SoundManager::instance.get()->*clip);
}

}  // namespace ng
