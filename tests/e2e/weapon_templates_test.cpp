// The ten mountable weapons as the battle scene builds them: what the
// loadout, the colour rules and the firing rules find on them by kind, name
// and path, and each one mounted on the craft doing its work in a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "combat/boomer_suriken.h"
#include "combat/bullets_follow.h"
#include "combat/coin_collector.h"
#include "combat/combat_tally.h"
#include "combat/direct_moving.h"
#include "combat/light_ray.h"
#include "combat/light_ray_self_crl.h"
#include "combat/player_moving.h"
#include "combat/player_ray.h"
#include "combat/player_shooting.h"
#include "combat/projectile.h"
#include "combat/rocket.h"
#include "combat/speed_up.h"
#include "combat/swirling_projectile_center.h"
#include "combat/weapon.h"
#include "e2e/battle_scene_fixture.h"
#include "platform/audio/audio_source.h"
#include "platform/core/objects.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "scenes/battle/battle_layers.h"

namespace ng::test {
namespace {

using RW = ConfigDataReaderWriter;
using scenes::battle::kPlayerShotLayer;

constexpr int kKinds = 10;
// Logged as an error by the game itself whenever a killed enemy tints a
// pooled explosion.
constexpr const char* kEnemyEffectLine = "--- --- new";

WeaponType Kind(int i) { return static_cast<WeaponType>(i); }

// The scene's mountable template of `kind`; nullptr if it has none.
SceneObject* MountableOf(WeaponType kind) {
  for (const WeaponPref& pref : WeaponController::Instance()->WeaponPrefs)
    if (pref.weaponType == kind) return pref.weapon.get();
  return nullptr;
}

const ShootingMode& OwnMode(const SceneObject* weapon) {
  const auto* shooting = weapon->GetComponent<WeaponShooting>();
  return shooting->shootingModes[static_cast<size_t>(shooting->activeShootingMode)];
}

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Every object with a collider in `o`'s tree is on the player-shot layer.
void ExpectCollidersOnShotLayer(const SceneObject* o) {
  for (Collider2D* c : o->GetComponentsInChildren<Collider2D>(true))
    EXPECT_EQ(c->gameObject()->layer(), kPlayerShotLayer) << c->gameObject()->name();
}

class WeaponTemplatesTest : public BattleSceneTest {};

TEST_F(WeaponTemplatesTest, EveryKindHasOneMountableWeaponAndThePanelFollowsTheSlotTable) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  const WeaponController& loadout = *WeaponController::Instance();
  for (int i = 0; i < kKinds; ++i) {
    SCOPED_TRACE(ToString(Kind(i)));
    EXPECT_EQ(std::count_if(loadout.WeaponPrefs.begin(), loadout.WeaponPrefs.end(),
                            [&](const WeaponPref& p) { return p.weaponType == Kind(i); }),
              1);
    SceneObject* weapon = MountableOf(Kind(i));
    ASSERT_TRUE(weapon);
    EXPECT_EQ(weapon->GetComponent<Weapon>()->weaponType, Kind(i));
    const auto* shooting = weapon->GetComponent<WeaponShooting>();
    ASSERT_TRUE(shooting);
    EXPECT_EQ(static_cast<int>(shooting->activeShootingMode), i);
    EXPECT_EQ(shooting->shootingModes.size(), 10u);
    SceneObject* muzzle = shooting->guns.centralGun.get();
    ASSERT_TRUE(muzzle);
    EXPECT_EQ(muzzle->parent(), weapon);  // a returning shuriken clears the list of its muzzle's parent
    EXPECT_TRUE(muzzle->GetComponent<ParticleSystem>());
    EXPECT_TRUE(weapon->GetComponent<AudioSource>());
  }

  // Slots 1 to 8 of the hangar's panel, in its order: the panel's own
  // templates of those kinds, so mounted weapons never carry its clip.
  const WeaponType slots[] = {WeaponType::ShortLazer, WeaponType::Rocket,   WeaponType::LightLink,
                              WeaponType::FollowLazer, WeaponType::Suriken, WeaponType::SnowSlow,
                              WeaponType::CoinCollection, WeaponType::SpeedUp};
  ASSERT_EQ(loadout.Weapons.size(), std::size(slots));
  for (size_t k = 0; k < std::size(slots); ++k) {
    ASSERT_TRUE(loadout.Weapons[k]) << k + 1;
    EXPECT_EQ(loadout.Weapons[k]->GetComponent<Weapon>()->weaponType, slots[k]) << k + 1;
    EXPECT_NE(loadout.Weapons[k].get(), MountableOf(slots[k])) << k + 1;
  }
}

// The type rule overwrites by name fragment: no weapon name may hold another
// kind's name.
TEST_F(WeaponTemplatesTest, ACopyOfEachWeaponKeepsItsKind) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  for (int i = 0; i < kKinds; ++i) {
    SceneObject* copy = Instantiate(MountableOf(Kind(i)));
    EXPECT_EQ(copy->GetComponent<Weapon>()->weaponType, Kind(i)) << copy->name();
    EXPECT_TRUE(Contains(copy->name(), ToString(Kind(i)).c_str())) << copy->name();
  }
}

TEST_F(WeaponTemplatesTest, EveryColouredPartWearsTheLevelColour) {
  auto six = [](auto path) {
    std::vector<std::string> out;
    for (int i = 1; i <= 6; ++i) out.push_back(path(std::to_string(i)));
    return out;
  };
  struct Coloured {
    WeaponType kind;
    const char* property;
    std::vector<std::string> paths;
  };
  const Coloured table[] = {
      {WeaponType::ShortLazer, "_Color", {"Bullet/BulletCentre"}},
      {WeaponType::ShortLazer,
       "_EmissionColor",
       {"Bullet/ComponentLeft/BulletComponent", "Bullet/ComponentRight/BulletComponents"}},
      {WeaponType::Rocket, "_Color", {"Laser/LaserFlank"}},
      {WeaponType::Rocket, "_EmissionColor", {"Laser/LaserBaseFront", "Laser/LaserBaseBack"}},
      {WeaponType::FollowLazer, "_EmissionColor", {"GuidedMissile/GuidedMissileBase"}},
      {WeaponType::LightLink, "_EmissionColor", {"Lightning/LightningBase"}},
      {WeaponType::CoinCollection, "_EmissionColor",
       six([](const std::string& n) { return "Magnet/Magnets/MagnetPoint" + n + "/Magnet"; })},
      {WeaponType::SpeedUp,
       "_EmissionColor",
       {"Engine", "Engine/EngineRight/Conmponent", "Engine/EngineLeft/Conmponent"}},
      {WeaponType::Suriken,
       "_EmissionColor",
       {"Content/Dart/DartsPoint/Darts", "Content/Dart/DartsCentrePoint/DartsCentre"}},
      {WeaponType::SnowSlow, "_EmissionColor",
       six([](const std::string& n) { return "Content/Snow/SnowCentrePoint" + n + "/SnowPoint" + n + "/Snow"; })},
  };
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  LogCapture log;
  constexpr int kLevel = 4;
  for (const Coloured& row : table) {
    SceneObject* copy = Instantiate(MountableOf(row.kind));
    UpGradeController::Instance()->AppearanceUpdate(copy, row.kind, kLevel);
    const Color level = RW::GetWeaponColor(row.kind, kLevel);
    for (const std::string& path : row.paths) {
      SCOPED_TRACE(copy->name() + " " + path);
      SceneObject* part = copy->Find(path);
      ASSERT_TRUE(part);
      Renderer* renderer = part->GetComponent<Renderer>();
      ASSERT_TRUE(renderer);
      EXPECT_EQ(renderer->material().GetColor(row.property), level);
    }
  }
  EXPECT_EQ(Errors(log), "");
}

TEST_F(WeaponTemplatesTest, ProjectilesCarryWhatTheDressingWritesAndTheirLevelLooks) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  // Exactly the level-1 look is on, of five.
  auto expectLooks = [](const SceneObject* holder, const char* prefix) {
    ASSERT_TRUE(holder);
    for (int level = 1; level <= 5; ++level) {
      const SceneObject* look = holder->Find(prefix + std::to_string(level));
      ASSERT_TRUE(look) << prefix << level;
      EXPECT_EQ(look->activeSelf(), level == 1) << prefix << level;
    }
  };
  const SceneObject* lazer = OwnMode(MountableOf(WeaponType::ShortLazer)).projectileObject.get();
  ASSERT_TRUE(lazer);
  EXPECT_TRUE(Contains(lazer->name(), "Player_Short_Lazer"));
  EXPECT_TRUE(lazer->GetComponent<Projectile>()->isPooled);
  expectLooks(lazer, "Bullet_Glod_Arrow");

  const SceneObject* rocket = OwnMode(MountableOf(WeaponType::Rocket)).projectileObject.get();
  ASSERT_TRUE(rocket);
  EXPECT_TRUE(Contains(rocket->name(), "Rocket"));
  EXPECT_FALSE(Contains(rocket->name(), "SnowSlow"));
  EXPECT_TRUE(rocket->GetComponent<Rocket>());
  expectLooks(rocket->Find("Content"), "Missile");

  const SceneObject* follow = OwnMode(MountableOf(WeaponType::FollowLazer)).projectileObject.get();
  ASSERT_TRUE(follow);
  EXPECT_TRUE(Contains(follow->name(), "Player_Follow_Lazer"));
  EXPECT_TRUE(follow->GetComponent<Projectile>()->isPooled);
  EXPECT_TRUE(follow->GetComponent<DirectMoving>());
  ASSERT_TRUE(follow->GetComponent<BulletsFollow>());
  EXPECT_TRUE(follow->GetComponent<BulletsFollow>()->Boom);
  expectLooks(follow->Find("Content"), "GuideMissile");

  // A shuriken flies through what it hits, out and back.
  const SceneObject* dart = OwnMode(MountableOf(WeaponType::Suriken)).projectileObject.get();
  ASSERT_TRUE(dart);
  EXPECT_TRUE(Contains(dart->name(), "Shuriken"));
  EXPECT_FALSE(dart->GetComponent<Projectile>()->destroyedByCollision);
  EXPECT_TRUE(dart->GetComponent<Projectile>()->isPooled);
  EXPECT_TRUE(dart->GetComponent<DirectMoving>());
  EXPECT_TRUE(dart->GetComponent<BoomerSuriken>());

  // The snow shot is a rocket of the snow variant with its ice.
  const SceneObject* snow = OwnMode(MountableOf(WeaponType::SnowSlow)).projectileObject.get();
  ASSERT_TRUE(snow);
  EXPECT_TRUE(Contains(snow->name(), "Snow"));
  EXPECT_TRUE(Contains(snow->name(), "SnowSlow"));
  EXPECT_TRUE(snow->GetComponent<Rocket>());
  ASSERT_TRUE(snow->GetComponent<IceBlock>());
  const SceneObject* ice = snow->GetComponent<IceBlock>()->iceEffect.get();
  ASSERT_TRUE(ice);
  EXPECT_TRUE(Contains(ice->name(), "Snowflake"));
  EXPECT_TRUE(ice->GetComponent<destroyMe>());

  // The swirl centre spins its first two children, both shots.
  const SceneObject* swirl = OwnMode(MountableOf(WeaponType::Swirling)).projectileObject.get();
  ASSERT_TRUE(swirl);
  EXPECT_TRUE(swirl->GetComponent<SwirlingProjectileCenter>());
  ASSERT_EQ(swirl->childCount(), 2);
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(swirl->GetChild(i)->GetComponent<Projectile>());

  // Every shot but the swirl comes from the pool's advance copies.
  const PoolingController& pool = *PoolingController::instance;
  for (const SceneObject* shot : {lazer, rocket, follow, dart, snow}) {
    SCOPED_TRACE(shot->name());
    EXPECT_TRUE(std::any_of(pool.poolingObjectsClass.begin(), pool.poolingObjectsClass.end(),
                            [&](const PoolingObjects& e) { return e.pooledTemplate == shot && e.count > 0; }));
  }
  for (const SceneObject* shot : {lazer, rocket, follow, dart, snow, swirl}) ExpectCollidersOnShotLayer(shot);
}

TEST_F(WeaponTemplatesTest, TheRayAndTheArcAreOffChildrenWithTheirParts) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  const SceneObject* rayWeapon = MountableOf(WeaponType::Ray);
  const SceneObject* ray = rayWeapon->GetComponent<WeaponShooting>()->guns.PlayerRay.get();
  ASSERT_TRUE(ray);
  EXPECT_EQ(ray->parent(), rayWeapon);
  EXPECT_FALSE(ray->activeSelf());
  // Its power follows the weapons' shooter, not the craft guns.
  EXPECT_FALSE(Contains(ray->name(), "Player"));
  const auto* burn = ray->GetComponent<PlayerRay>();
  ASSERT_TRUE(burn);
  EXPECT_FLOAT_EQ(burn->frequency, 0.1f);
  EXPECT_EQ(burn->damage, 2);
  for (const Ref<SceneObject>& stage : {burn->rayVfx.stage2, burn->rayVfx.stage3, burn->rayVfx.stage4}) {
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->IsChildOf(ray));
  }
  ASSERT_TRUE(ray->GetComponent<BoxCollider2D>());
  EXPECT_TRUE(ray->GetComponent<BoxCollider2D>()->isTrigger);
  ExpectCollidersOnShotLayer(ray);

  const SceneObject* linkWeapon = MountableOf(WeaponType::LightLink);
  const auto* link = linkWeapon->GetComponent<LightRay>();
  ASSERT_TRUE(link);
  const SceneObject* arc = link->lightRay.get();
  ASSERT_TRUE(arc);
  EXPECT_EQ(arc, linkWeapon->Find("LightRay"));
  EXPECT_FALSE(arc->activeSelf());
  EXPECT_EQ(arc->layer(), kPlayerShotLayer);
  EXPECT_TRUE(arc->GetComponent<LightRaySelfCrl>());
  EXPECT_TRUE(arc->GetComponent<LineRenderer>());
  EXPECT_TRUE(arc->Find("StartPos"));
  EXPECT_TRUE(arc->Find("EndPos"));

  EXPECT_TRUE(MountableOf(WeaponType::CoinCollection)->GetComponent<CoinCollector>());
  EXPECT_TRUE(MountableOf(WeaponType::SpeedUp)->GetComponent<SpeedUp>());
}

// One weapon of a kind mounted through the loadout, the way a saved item is
// mounted at start-up, in a battle started from the hangar.
class MountedWeaponTest : public BattleSceneTest, public ::testing::WithParamInterface<WeaponType> {
 protected:
  SceneObject* weapon = nullptr;
  float craftSpeedBefore = 0;

  void Mount() {
    const WeaponType kind = GetParam();
    craftSpeedBefore = Player::instance->speed;
    // As dropped from the panel: a panel copy's size, on the frame's plane.
    RW::AddWeaponItem(kind, RW::GetLastWeaponFlag(kind) + 1, 1, {0.6f, 0.3f, GameController::layerNum + 7},
                      {0.2f, 0.2f, 0.2f});
    WeaponController::Instance()->PlayerWeaponLoadOn();
    weapon = Player::instance->gameObject()->Find("Weapon_" + ToString(kind) + "(Clone)");
  }

};

// An active copy of `shotTemplate` is out, from the pool or made fresh.
bool Launched(const SceneObject* shotTemplate) {
  const std::string name = shotTemplate->name() + "(Clone)";
  for (const Ref<SceneObject>& o : PoolingController::instance->pooledObjectsList)
    if (o && o->activeInHierarchy() && o->name() == name) return true;
  for (const Ref<SceneObject>& o : SceneManager::activeScene()->RootsSnapshot())
    if (o && o->activeInHierarchy() && o->name() == name) return true;
  return false;
}

// Some enemy in play wears ice.
bool AnEnemyIsIced() {
  for (const Ref<SceneObject>& e : EnemyWeaveCtrl::_enemyList) {
    if (!e || !e->activeInHierarchy()) continue;
    for (int i = 0; i < e->childCount(); ++i)
      if (Contains(e->GetChild(i)->name(), "Snowflake")) return true;
  }
  return false;
}

TEST_P(MountedWeaponTest, ActsInABattle) {
  const WeaponType kind = GetParam();
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  Mount();
  ASSERT_TRUE(weapon);
  LogCapture log;
  CombatTally::Reset();
  UICanvas::Instance()->BattleStart();
  GameController* gc = GameController::instance.get();
  // Weapons fire once the craft has flown in and the controls are live.
  ASSERT_TRUE(RunUntil(
      [&] { return gc->gameIsActive && PlayerMoving::instance->controlIsActive && weapon->activeInHierarchy(); }, 10));
  // The craft's own guns hold fire: enemies live to come within the weapon's reach.
  PlayerShooting::instance->shootingIsActive = false;

  const auto* shooting = weapon->GetComponent<WeaponShooting>();
  const SceneObject* shot = OwnMode(weapon).projectileObject.get();
  const int own = static_cast<int>(kind);
  std::function<bool()> acted;
  switch (kind) {
    case WeaponType::ShortLazer:
    case WeaponType::Swirling:
    case WeaponType::Rocket:
    case WeaponType::FollowLazer:
      acted = [&] { return Launched(shot) && CombatTally::DamageBy(own) > 0; };
      break;
    case WeaponType::SnowSlow:
      // On screen the snow slows and ices instead of damaging.
      acted = [&] { return Launched(shot) && AnEnemyIsIced(); };
      break;
    case WeaponType::Ray:
      acted = [&] { return shooting->guns.PlayerRay->activeInHierarchy() && CombatTally::DamageBy(own) > 0; };
      break;
    case WeaponType::LightLink: {
      const SceneObject* arc = weapon->GetComponent<LightRay>()->lightRay.get();
      acted = [&, arc] { return arc->activeInHierarchy() && CombatTally::DamageBy(own) > 0; };
      break;
    }
    case WeaponType::Suriken:
      // Thrown, back at the muzzle, thrown again; never two out at once.
      acted = [&] {
        EXPECT_LE(shooting->_listBoomer.size(), 1u);
        return CombatTally::ShotsBy(own) >= 2 && CombatTally::DamageBy(own) > 0;
      };
      break;
    case WeaponType::CoinCollection: {
      // A coin within the level-1 reach is drawn to the craft.
      SceneObject* coin = PoolingController::instance->GetPoolingObject(gc->coinTemplate.get());
      const Vector3 craft = Player::instance->transform()->position();
      coin->transform()->SetPosition({craft.x + 1.0f, craft.y + 0.8f, 0});
      coin->SetActive(true);
      Ref<SceneObject> pulled = coin;
      acted = [pulled] {
        if (!pulled || !pulled->activeInHierarchy()) return false;
        const auto* mover = pulled->GetComponent<DirectMoving>();
        return mover && mover->speed == -0.5f;
      };
      break;
    }
    case WeaponType::SpeedUp:
      acted = [&] { return Player::instance->speed == craftSpeedBefore + 0.3f; };
      break;
  }
  EXPECT_TRUE(RunUntil(
      [&] {
        FollowTheLowestEnemy();
        return acted();
      },
      20));
  if (kind == WeaponType::Ray) {
    // At the craft's battle size the beam still reaches past the top of the view.
    const SceneObject* ray = shooting->guns.PlayerRay.get();
    const ColliderShape beam = ray->GetComponent<BoxCollider2D>()->ShapeFor(ray->transform()->lossyScale());
    EXPECT_GT(ray->transform()->position().y + beam.centre.y + beam.halfSize.y, 8.0f);
  }
  EXPECT_EQ(Errors(log, {kEnemyEffectLine}), "");
}

// The ray bonus's mode: the craft's own ray burns enemies at the guns' power,
// with the beam layers of that power, and reaches past the top of the view.
TEST_F(BattleSceneTest, TheCraftsRayBurnsEnemiesAtItsGunPower) {
  ASSERT_TRUE(RunUntil(HangarOpen, 5));
  LogCapture log;
  CombatTally::Reset();
  UICanvas::Instance()->BattleStart();
  GameController* gc = GameController::instance.get();
  ASSERT_TRUE(RunUntil([&] { return gc->gameIsActive && PlayerMoving::instance->controlIsActive; }, 10));
  PlayerShooting* guns = PlayerShooting::instance.get();
  guns->weaponPower = 2;
  guns->activeShootingMode = ActiveShootingMode::Ray;
  const SceneObject* ray = guns->guns.PlayerRay.get();
  EXPECT_TRUE(RunUntil(
      [&] {
        FollowTheLowestEnemy();
        return ray->activeInHierarchy() && CombatTally::DamageBy(CombatTally::kCraftGuns) > 0;
      },
      20));
  const auto* burn = ray->GetComponent<PlayerRay>();
  EXPECT_TRUE(burn->rayVfx.stage2->activeSelf());
  EXPECT_FALSE(burn->rayVfx.stage3->activeSelf());
  const ColliderShape beam = ray->GetComponent<BoxCollider2D>()->ShapeFor(ray->transform()->lossyScale());
  EXPECT_GT(ray->transform()->position().y + beam.centre.y + beam.halfSize.y, 8.0f);
  EXPECT_EQ(Errors(log, {kEnemyEffectLine}), "");
}

INSTANTIATE_TEST_SUITE_P(EveryKind, MountedWeaponTest,
                         ::testing::Values(WeaponType::ShortLazer, WeaponType::Swirling, WeaponType::Rocket,
                                           WeaponType::Ray, WeaponType::FollowLazer, WeaponType::LightLink,
                                           WeaponType::CoinCollection, WeaponType::SpeedUp, WeaponType::Suriken,
                                           WeaponType::SnowSlow),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace ng::test
