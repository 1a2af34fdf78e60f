/*
 * Exercises mounted weapons from their timers to the shots they launch. Each test builds a weapon
 * template for one kind, mounts a copy with level, damage and rate, and then either lets frames
 * run or, with steering control off, calls MakeAShot by hand. Shots are found as active copies of
 * their projectile template and counted through CombatTally. Since most shots come from a pool
 * shared by the weapons, many tests switch a shot off and launch it again to see that nothing of
 * its former use remains.
 */
#include "combat/weapon_shooting.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/boomer_suriken.h"
#include "combat/combat_fixture.h"
#include "combat/combat_tally.h"
#include "combat/craft_sounds.h"
#include "combat/direct_moving.h"
#include "combat/light_ray.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "combat/rocket.h"
#include "combat/visual_effect.h"
#include "combat/weapon.h"
#include "data/stored_keys.h"
#include "platform/core/log.h"
#include "platform/io/stored_settings.h"
#include "platform/render/particle_system.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

// A battle with the steering (control on), sound manager clips named after
// themselves, and a projectile template for every firing mode.
class WeaponShootingTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    sounds = std::make_unique<CraftSounds>(*scene());
    SoundManager::instance->snow = AudioClip::Make("snow", 0.5f);
    moving = Make("Steering")->AddComponent<PlayerMoving>();
    explosion = scene()->CreateTemplate("Explosion");
    explosion->AddComponent<VisualEffect>()->destructionTime = 1;

    lazer = ShotTemplate("Player_Short_Lazer", 1, true);
    // The laser's level looks are its own children, while the follow laser and the rocket keep
    // theirs under a "Content" child.
    AddLooks(lazer, "Bullet_Glod_Arrow");
    follow = ShotTemplate("Player_Follow_Lazer", 1, true);
    AddLooks(follow->CreateChild("Content"), "GuideMissile");
    rocket = RocketTemplate("Player_Rocket");
    AddLooks(rocket->CreateChild("Content"), "Missile");
    snow = RocketTemplate("Player_SnowSlow");
    snow->AddComponent<IceBlock>();
    shuriken = ShotTemplate("Player_Shuriken", 5, false);
    shuriken->AddComponent<DirectMoving>();
    shuriken->AddComponent<BoomerSuriken>();
    swirl = scene()->CreateTemplate("Player_Swirling");
    for (const char* side : {"Left", "Right"}) {
      SceneObject* half = swirl->CreateChild(side);
      // Damage sits on the two halves and the swirl's root has no projectile, so a hit by both
      // counts twice.
      auto* p = half->AddComponent<Projectile>();
      p->damage = 3;
      half->AddComponent<CircleCollider2D>()->radius = 0.1f;
      half->AddComponent<Rigidbody2D>();
    }
  }

  // Level looks prefix1 to prefix5 under `parent`, the first one shown.
  static void AddLooks(SceneObject* parent, const std::string& prefix) {
    // Only look 1 starts active, so any other visible look must have been switched on by a launch.
    for (int level = 1; level <= 5; ++level) parent->CreateChild(prefix + std::to_string(level))->SetActive(level == 1);
  }
  SceneObject* RocketTemplate(std::string name) {
    SceneObject* t = scene()->CreateTemplate(std::move(name));
    auto* r = t->AddComponent<Rocket>();
    // Damage, range, slow rate and ice time here differ from the values the level tests expect, so
    // a field that a launch fails to set shows up as a mismatch.
    r->damage = 1;
    r->attackRange = 2;
    r->slowRate = 1;
    r->snowTime = 9;
    r->explosionVFX = explosion;
    t->AddComponent<CircleCollider2D>()->radius = 0.1f;
    t->AddComponent<Rigidbody2D>();
    return t;
  }

  // A weapon template of `kind` firing `projectile` in the mode of the same
  // value, at `fireRate` as set on the template. Its muzzle sits 0.5 above it.
  SceneObject* WeaponTemplate(WeaponType kind, SceneObject* projectile, float fireRate = 1) {
    SceneObject* t = scene()->CreateTemplate("Weapon");
    t->AddComponent<Weapon>()->weaponType = kind;
    // Neither the audio source nor the muzzle effect starts by itself, so whatever plays later was
    // started by a shot.
    t->AddComponent<AudioSource>()->playOnAwake = false;
    SceneObject* muzzle = t->CreateChild("CentralGun");
    muzzle->transform()->SetLocalPosition({0, 0.5f, 0});
    muzzle->AddComponent<ParticleSystem>()->playOnAwake = false;
    SceneObject* ray = t->CreateChild("WeaponRay");
    ray->SetActive(false);
    auto* shooting = t->AddComponent<WeaponShooting>();
    shooting->activeShootingMode = static_cast<ActiveShootingMode>(kind);
    // The list is indexed by the weapon kind's value. Only this weapon's own entry is filled; the
    // rest stay at their defaults.
    shooting->shootingModes.resize(10);
    shooting->shootingModes[static_cast<size_t>(kind)] = {"mode", fireRate, projectile, 0};
    shooting->guns.centralGun = muzzle;
    shooting->guns.PlayerRay = ray;
    return t;
  }
  // A weapon mounted at `at` with its level's stats.
  WeaponShooting* Mount(WeaponType kind, SceneObject* projectile, int level, int damage, float shootRate,
                        Vector3 at = {0, -4, 0}, float fireRate = 1) {
    SceneObject* w = Instantiate(WeaponTemplate(kind, projectile, fireRate), at, Quaternion::identity());
    // The stats are set on the copy before a frame passes, so Start and the first timed shot
    // already see them and the template stays unchanged.
    Upgrade(w->GetComponent<WeaponShooting>(), level, damage, shootRate);
    return w->GetComponent<WeaponShooting>();
  }
  static void Upgrade(WeaponShooting* w, int level, int damage, float shootRate) {
    auto* data = w->GetComponent<Weapon>();
    data->level = level;
    data->damage = damage;
    data->shootRate = shootRate;
  }
  // Returns a reference into the weapon's own list, so a test reads the live rate and timer rather
  // than a copy.
  static ShootingMode& EntryOf(WeaponShooting* w) {
    return w->shootingModes[static_cast<size_t>(w->activeShootingMode)];
  }

  // The one copy of `tmpl` in use; fails the test unless there is exactly one.
  SceneObject* OnlyLive(const SceneObject* tmpl) {
    std::vector<SceneObject*> live = LiveCopies(tmpl);
    // The check cannot stop the test from inside a helper that returns a value. It yields null on
    // a mismatch, so callers that go on to use the shot assert it first.
    EXPECT_EQ(live.size(), 1u) << tmpl->name();
    return live.size() == 1 ? live[0] : nullptr;
  }
  // Game times of the frames in which `kind` launched something, over `seconds`.
  std::vector<float> ShotTimes(WeaponType kind, float seconds) {
    std::vector<float> times;
    const int source = static_cast<int>(kind);
    // Steps one frame at a time and compares the tally before and after. A frame with two launches
    // gives its time twice, and the last frame may end slightly past the requested span.
    for (float end = Time::time() + seconds; Time::time() < end;) {
      const int64_t before = CombatTally::ShotsBy(source);
      Frames(1);
      for (int64_t n = CombatTally::ShotsBy(source) - before; n > 0; --n) times.push_back(Time::time());
    }
    return times;
  }
  // One-shot clips the weapon's own audio source played since it was made.
  static std::vector<std::string> ClipsOf(WeaponShooting* w) {
    std::vector<std::string> names;
    // The history holds other kinds of audio event as well, so only one-shot clips are picked out.
    for (const AudioEvent& e : w->GetComponent<AudioSource>()->history())
      if (e.kind == AudioEventKind::PlayOneShot) names.push_back(e.clip);
    return names;
  }

  static int DamageOf(const SceneObject* shot) {
    if (auto* p = shot->GetComponent<Projectile>()) return p->damage;
    if (auto* r = shot->GetComponent<Rocket>()) return r->damage;
    // Stands for a shot with neither component on its root, such as the swirl; no real damage is
    // negative here.
    return -1;
  }
  // Numbers of the shown looks among the children of `parent` named `prefix`N.
  static std::vector<int> ShownLooks(const SceneObject* parent, const std::string& prefix) {
    std::vector<int> shown;
    for (int level = 1; level <= 5; ++level)
      if (parent->Find(prefix + std::to_string(level))->activeSelf()) shown.push_back(level);
    return shown;
  }

  std::unique_ptr<CraftSounds> sounds;
  PlayerMoving* moving = nullptr;
  SceneObject* explosion = nullptr;
  SceneObject *lazer = nullptr, *follow = nullptr, *rocket = nullptr, *snow = nullptr, *shuriken = nullptr,
             *swirl = nullptr;
};

TEST_F(WeaponShootingTest, TimedModesFireAtTheirIntervalAndOnlyLevelRatedModesTakeTheWeaponsRate) {
  struct Case {
    WeaponType kind;
    SceneObject* projectile;
    // The two rates differ in every row, so the measured interval tells which one was used. Short
    // lasers wait 1/10 s by the weapon's rate, swirls 1/4 s by the template's.
    float templateRate, weaponRate;
    int power;
    float interval;  // seconds
    bool rateFromWeapon;
  };
  const std::vector<Case> cases = {{WeaponType::ShortLazer, lazer, 2, 10, 1, 0.1f, true},
                                   {WeaponType::Rocket, rocket, 1, 2, 1, 0.5f, true},
                                   {WeaponType::Rocket, rocket, 1, 2, 4, 0.125f, true},
                                   {WeaponType::FollowLazer, follow, 1, 5, 1, 0.2f, true},
                                   {WeaponType::Swirling, swirl, 4, 10, 1, 0.25f, false},
                                   {WeaponType::SnowSlow, snow, 2, 10, 1, 0.5f, false}};
  LogCapture quiet;  // follow lasers log every shot
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.kind) * 10 + k.power);
    WeaponShooting* w = Mount(k.kind, k.projectile, 1, 10, k.weaponRate, {0, -4, 0}, k.templateRate);
    // Power multiplies the rocket's rate: at rate 2 and power 4 a shot comes every 1/(2 × 4) =
    // 0.125 s.
    w->weaponPower = k.power;
    std::vector<float> times = ShotTimes(k.kind, 2.0f);
    // Each wait may stretch by almost one frame. For an interval of 0.1 s that is at most about
    // 0.117 s, so 2 s must hold at least 17 shots.
    ASSERT_GE(times.size(), static_cast<size_t>(2.0f / (k.interval + 1.0f / 60.0f)));
    // Each shot waits the whole interval and comes in the first frame after it.
    for (size_t i = 1; i < times.size(); ++i) {
      EXPECT_GE(times[i] - times[i - 1], k.interval - 1e-4f);
      EXPECT_LT(times[i] - times[i - 1], k.interval + 1.0f / 60.0f + 1e-4f);
    }
    // Power shortens the wait without being written back: the rocket at power 4 still has a stored
    // rate of 2.
    EXPECT_FLOAT_EQ(EntryOf(w).fireRate, k.rateFromWeapon ? k.weaponRate : k.templateRate);
    // The next row may use the same kind, and a weapon left alive would add its shots to that
    // row's count.
    DestroyImmediate(w->gameObject());
  }
}

TEST_F(WeaponShootingTest, SpeedUpKeepsATimerWithoutFiringAndEveryFrameModesKeepNone) {
  struct Case {
    WeaponType kind;
    bool timed;
  };
  for (const Case& k : {Case{WeaponType::SpeedUp, true}, Case{WeaponType::CoinCollection, false}}) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    WeaponShooting* w = Mount(k.kind, lazer, 1, 10, 10, {0, -4, 0}, 2);
    Frames(1);
    // The timer is due from the beginning, so it is taken up in the very first frame. The three
    // frames after it are far shorter than the 0.5 s wait and must not move it.
    const float fired = Time::time();
    Frames(3);
    // The wait is 1/2 s from the template's rate of 2, not 1/10 s from the weapon's. A kind
    // without a timer leaves the field at 0.
    EXPECT_FLOAT_EQ(EntryOf(w).nextFire, k.timed ? fired + 0.5f : 0.0f);
    EXPECT_EQ(CombatTally::ShotsBy(static_cast<int>(k.kind)), 0);
    // The weapon was given a laser to fire, so an empty pool shows that none was even requested.
    EXPECT_TRUE(pool->pooledObjectsList.empty());
  }
}

TEST_F(WeaponShootingTest, NothingFiresWithoutControlOrAnActiveGameButOnlyControlHoldsTheTimer) {
  WeaponShooting* w = Mount(WeaponType::ShortLazer, lazer, 1, 10, 10, {0, -4, 0}, 10);
  WeaponShooting* ray = Mount(WeaponType::Ray, nullptr, 1, 10, 10);
  // Control goes off before the first frame, so the due timer has had no chance to fire.
  moving->controlIsActive = false;
  EXPECT_TRUE(ShotTimes(WeaponType::ShortLazer, 0.5f).empty());
  EXPECT_FALSE(w->shootingIsActive);
  // Still 0, meaning the shot is held back and not skipped: the timer has not moved.
  EXPECT_FLOAT_EQ(EntryOf(w).nextFire, 0);
  EXPECT_FALSE(ray->guns.PlayerRay->activeSelf());

  moving->controlIsActive = true;
  // With control on and the game inactive the timer does run and its shot is lost.
  game->gameIsActive = false;
  Frames(1);  // the timer restarts although nothing was fired
  const float missed = Time::time();
  EXPECT_TRUE(w->shootingIsActive);
  EXPECT_TRUE(LiveCopies(lazer).empty());
  EXPECT_FALSE(ray->guns.PlayerRay->activeSelf());
  game->gameIsActive = true;
  std::vector<float> times = ShotTimes(WeaponType::ShortLazer, 0.3f);
  ASSERT_FALSE(times.empty());
  // The first real shot has to wait the full 1/10 s from the missed one. Had the timer been held,
  // it would have come in the next frame.
  EXPECT_GE(times.front() - missed, 0.1f - 1e-4f);
}

TEST_F(WeaponShootingTest, EachModeFiresItsShotFromItsPlaceWithItsSound) {
  struct Case {
    WeaponType kind;
    SceneObject* projectile;
    Vector3 at;  // where the shot starts
    std::vector<std::string> clips;
    bool muzzleFlash;
  };
  // The weapon is mounted at y -4 and its muzzle sits 0.5 higher. Rockets alone are expected to
  // start from the weapon itself.
  const Vector3 muzzle{1, -3.5f, 0}, weapon{1, -4, 0};
  const std::vector<Case> cases = {{WeaponType::ShortLazer, lazer, muzzle, {"shortLazer"}, true},
                                   {WeaponType::FollowLazer, follow, muzzle, {}, true},
                                   {WeaponType::Rocket, rocket, weapon, {"rocket"}, false},
                                   {WeaponType::SnowSlow, snow, muzzle, {"snow"}, false},
                                   {WeaponType::Suriken, shuriken, muzzle, {}, false},
                                   {WeaponType::Swirling, swirl, muzzle, {}, false}};
  moving->controlIsActive = false;  // only the shots made here
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    WeaponShooting* w = Mount(k.kind, k.projectile, 1, 10, 10, weapon);
    Frames(1);  // Start takes the muzzle effect
    LogCapture log;
    w->MakeAShot();
    SceneObject* shot = OnlyLive(k.projectile);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->transform()->position(), k.at);
    // The weapon plays the clip on its own audio source; an empty list means this kind fires
    // silently.
    EXPECT_EQ(ClipsOf(w), k.clips);
    EXPECT_EQ(w->guns.centralGunVFX->isPlaying(), k.muzzleFlash);
    EXPECT_EQ(log.Contains("weapon kind 2：Follow_Lazer"), k.kind == WeaponType::FollowLazer);
    EXPECT_TRUE(sounds->Take().empty());  // never on the sound manager's own player
    EXPECT_EQ(CombatTally::ShotsBy(static_cast<int>(k.kind)), 1);
    shot->SetActive(false);
  }
}

TEST_F(WeaponShootingTest, ShotsStartUnturnedAtTheMuzzleAndSwirlsKeepTheMuzzlesTurn) {
  moving->controlIsActive = false;
  WeaponShooting* w = Mount(WeaponType::ShortLazer, lazer, 1, 10, 10);
  // Turning the muzzle by 25 degrees tells the two cases apart: the laser ignores the turn and the
  // swirl copies it.
  w->guns.centralGun->transform()->SetEulerAngles({0, 0, 25});
  w->MakeAShot();
  EXPECT_NEAR(OnlyLive(lazer)->transform()->eulerAngles().z, 0, 1e-3);

  WeaponShooting* s = Mount(WeaponType::Swirling, swirl, 1, 10, 10);
  s->guns.centralGun->transform()->SetEulerAngles({0, 0, 25});
  s->MakeAShot();
  EXPECT_NEAR(OnlyLive(swirl)->transform()->eulerAngles().z, 25, 1e-3);
  EXPECT_EQ(pool->pooledObjectsList.size(), 1u);  // the laser only: swirls are fresh copies
}

TEST_F(WeaponShootingTest, TwoWeaponsOfOneKindDressTheSharedPooledShotEachForItsOwnLevel) {
  struct Case {
    WeaponType kind;
    SceneObject* projectile;
    const char* looksUnder;  // "" for the shot itself
    const char* look;
  };
  const std::vector<Case> cases = {{WeaponType::ShortLazer, lazer, "", "Bullet_Glod_Arrow"},
                                   {WeaponType::FollowLazer, follow, "Content", "GuideMissile"},
                                   {WeaponType::Rocket, rocket, "Content", "Missile"}};
  moving->controlIsActive = false;
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    WeaponShooting* low = Mount(k.kind, k.projectile, 2, 20, 10, {-1, -4, 0});
    WeaponShooting* high = Mount(k.kind, k.projectile, 5, 50, 10, {1, -4, 0});
    low->MakeAShot();
    SceneObject* shot = OnlyLive(k.projectile);
    ASSERT_TRUE(shot);
    // Evaluated anew at each call, so it sees the looks after the latest launch. An empty
    // looksUnder means the looks hang directly on the shot.
    auto looks = [&] { return ShownLooks(*k.looksUnder ? shot->Find(k.looksUnder) : shot, k.look); };
    EXPECT_EQ(DamageOf(shot), 20);
    EXPECT_EQ(looks(), std::vector<int>{2});

    // The level goes from 2 up to 5 and back to 2. The way down matters as well, since the higher
    // look must be hidden again and the damage lowered.
    for (WeaponShooting* w : {high, low}) {
      // An inactive copy is free for the pool to hand out; left active, it would force a second
      // copy and the reuse would go untested.
      shot->SetActive(false);
      w->MakeAShot();
      ASSERT_EQ(OnlyLive(k.projectile), shot);  // the pool hands back the same copy
      EXPECT_EQ(DamageOf(shot), w == high ? 50 : 20);
      EXPECT_EQ(looks(), std::vector<int>{w == high ? 5 : 2});
    }
    shot->SetActive(false);
  }
}

TEST_F(WeaponShootingTest, AnUpgradeBetweenShotsShowsInTheNextShotAndTheIntervalAfterIt) {
  struct Case {
    WeaponType kind;
    SceneObject* projectile;
    const char* looksUnder;
    const char* look;
  };
  for (const Case& k : {Case{WeaponType::ShortLazer, lazer, "", "Bullet_Glod_Arrow"},
                        Case{WeaponType::Rocket, rocket, "Content", "Missile"}}) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    WeaponShooting* w = Mount(k.kind, k.projectile, 1, 10, 10);
    // One frame is enough, because a new weapon's timer is due at once.
    std::vector<float> first = ShotTimes(k.kind, 1.0f / 60.0f);
    ASSERT_EQ(first.size(), 1u);
    OnlyLive(k.projectile)->SetActive(false);

    // The rate drops from 10 to 4, so the wait grows from 0.1 s to 0.25 s.
    Upgrade(w, 3, 30, 4);
    // The pending shot falls due after 0.1 s. If the upgrade moved the running timer to 0.25 s,
    // this window would stay empty.
    std::vector<float> next = ShotTimes(k.kind, 0.15f);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_LT(next[0] - first[0], 0.1f + 1.0f / 60.0f + 1e-4f);  // the old rate still timed this one
    SceneObject* shot = OnlyLive(k.projectile);
    ASSERT_TRUE(shot);
    EXPECT_EQ(DamageOf(shot), 30);
    EXPECT_EQ(ShownLooks(*k.looksUnder ? shot->Find(k.looksUnder) : shot, k.look), std::vector<int>{3});
    if (auto* r = shot->GetComponent<Rocket>()) {
      // Level 3 has range 0.7, which replaces the template's 2.
      EXPECT_FLOAT_EQ(r->attackRange, 0.7f);
    }

    // Long enough for the shot 0.25 s after the last one but too short for a second at 0.5 s.
    std::vector<float> after = ShotTimes(k.kind, 0.3f);
    ASSERT_EQ(after.size(), 1u);
    EXPECT_GE(after[0] - next[0], 0.25f - 1e-4f);
    DestroyImmediate(w->gameObject());
  }
}

TEST_F(WeaponShootingTest, RocketRangeFollowsTheLevelAndOtherLevelsKeepTheLastRange) {
  struct Case {
    int level;
    float range;
    std::vector<int> looks;
  };
  // In order: the same pooled rocket goes out each time.
  const std::vector<Case> cases = {{1, 0.3f, {1}}, {2, 0.5f, {2}}, {3, 0.7f, {3}}, {4, 0.9f, {4}},
                                   {5, 1.1f, {5}}, {7, 1.1f, {}},  {0, 1.1f, {}}};
  moving->controlIsActive = false;
  WeaponShooting* w = Mount(WeaponType::Rocket, rocket, 1, 10, 10);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    // Damage is copied at every level, including those outside the table: level 7 gives 17 and
    // level 0 gives 10.
    Upgrade(w, k.level, 10 + k.level, 10);
    w->MakeAShot();
    SceneObject* shot = OnlyLive(rocket);
    ASSERT_TRUE(shot);
    EXPECT_FLOAT_EQ(shot->GetComponent<Rocket>()->attackRange, k.range);
    EXPECT_EQ(shot->GetComponent<Rocket>()->damage, 10 + k.level);
    EXPECT_EQ(ShownLooks(shot->Find("Content"), "Missile"), k.looks);
    shot->SetActive(false);
  }
  EXPECT_EQ(pool->pooledObjectsList.size(), 1u);
}

TEST_F(WeaponShootingTest, SnowShotTakesRangeSlowAndIceTimeFromTheLevelTable) {
  struct Case {
    int level;
    float range, slow, time;
  };
  // The slow value is the share of speed an enemy keeps, so it falls from 0.8 to 0.4 as the weapon
  // improves. Level 6 is expected to match level 5.
  const std::vector<Case> cases = {{1, 0.5f, 0.8f, 1.3f}, {2, 0.7f, 0.7f, 1.5f}, {3, 0.9f, 0.6f, 2.0f},
                                   {4, 1.3f, 0.5f, 2.2f}, {5, 1.5f, 0.4f, 2.5f}, {6, 1.5f, 0.4f, 2.5f}};
  moving->controlIsActive = false;
  WeaponShooting* w = Mount(WeaponType::SnowSlow, snow, 1, 10, 10);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.level);
    Upgrade(w, k.level, 20 + k.level, 10);
    w->MakeAShot();
    SceneObject* shot = OnlyLive(snow);
    ASSERT_TRUE(shot);
    const Rocket* r = shot->GetComponent<Rocket>();
    EXPECT_EQ(r->damage, 20 + k.level);
    EXPECT_FLOAT_EQ(r->attackRange, k.range);
    EXPECT_FLOAT_EQ(r->slowRate, k.slow);
    EXPECT_FLOAT_EQ(r->snowTime, k.time);
    shot->SetActive(false);
  }
}

TEST_F(WeaponShootingTest, AShurikenWeaponHasOneInFlightAndThrowsAgainOnceItIsBack) {
  WeaponShooting* w = Mount(WeaponType::Suriken, shuriken, 1, 10, 10, {1, -4, 0});
  // The first throw happens in this frame. At rate 10 the timer is due again after 0.1 s, so any
  // longer pause comes from the shuriken still being out.
  Frames(1);
  SceneObject* thrown = OnlyLive(shuriken);
  ASSERT_TRUE(thrown);
  // The shuriken is told which muzzle to come back to.
  EXPECT_EQ(thrown->GetComponent<BoomerSuriken>()->urmoon.get(), w->guns.centralGun.get());
  ASSERT_EQ(w->_listBoomer.size(), 1u);
  EXPECT_EQ(w->_listBoomer[0].get(), thrown);

  // Out to y 8 in 2 s, back 11.5 units at 15 per second.
  const float thrownAt = Time::time();
  // Runs until a second throw is counted. The four-second limit ends the loop if none comes, and
  // the time check below then fails.
  while (CombatTally::ShotsBy(static_cast<int>(WeaponType::Suriken)) == 1 && Time::time() < thrownAt + 4) {
    Frames(1);
    ASSERT_LE(LiveCopies(shuriken).size(), 1u);
  }
  // The muzzle is at y -3.5, so the way back from 8 is 11.5 units, about 0.77 s. The whole trip
  // takes about 2.77 s, give or take three frames.
  EXPECT_NEAR(Time::time() - thrownAt, 2 + 11.5f / 15, 3.0f / 60);
  EXPECT_EQ(OnlyLive(shuriken), thrown);  // back from the pool for the next throw
  // The list does not grow with each throw.
  EXPECT_EQ(w->_listBoomer.size(), 1u);
}

TEST_F(WeaponShootingTest, RayWeaponSwitchesItsRayOnUnderControlAndSwirlsSwitchItOff) {
  WeaponShooting* w = Mount(WeaponType::Ray, nullptr, 1, 10, 10);
  const int ray = static_cast<int>(WeaponType::Ray);
  Frames(3);
  EXPECT_TRUE(w->guns.PlayerRay->activeSelf());
  // Three frames but one shot: the tally rises when the ray is switched on, not while it stays on.
  EXPECT_EQ(CombatTally::ShotsBy(ray), 1);
  w->guns.PlayerRay->SetActive(false);
  Frames(1);  // looked at every frame
  EXPECT_TRUE(w->guns.PlayerRay->activeSelf());
  EXPECT_EQ(CombatTally::ShotsBy(ray), 2);

  WeaponShooting* s = Mount(WeaponType::Swirling, swirl, 1, 10, 10);
  // Switched on by hand first, so that the shot has something to switch off.
  s->guns.PlayerRay->SetActive(true);
  s->MakeAShot();
  EXPECT_FALSE(s->guns.PlayerRay->activeSelf());
}

TEST_F(WeaponShootingTest, LightLinkWeaponRestartsItsSearchOnlyOnceTheLastOneHasEnded) {
  SceneObject* craft = Make("Craft");
  craft->AddComponent<Player>();
  SceneObject* t = WeaponTemplate(WeaponType::LightLink, nullptr);
  t->AddComponent<LightRay>();
  // Capturing starts before the copy is made, because enabling the weapon already begins and logs
  // a search.
  LogCapture log;
  // Counts the searches logged since the last call and clears the log, so each phase is counted
  // alone.
  auto searches = [&] {
    int n = 0;
    for (const LogCapture::Line& line : log.lines()) n += line.text == "light ray GetTheEnemyNearbyCor";
    log.Clear();
    return n;
  };
  LightRay* link = Instantiate(t)->GetComponent<LightRay>();
  Frames(10);
  EXPECT_EQ(searches(), 1);  // the one begun when the weapon was enabled runs on
  EXPECT_FALSE(link->isShoot);

  craft->SetActive(false);  // the running search ends within 0.1 s; each frame then starts one that ends at once
  Frames(20);
  // The running search takes up to 0.1 s, or 6 of the 20 frames, to end. About 14 frames remain
  // with one search each, and one is allowed for timing.
  EXPECT_GE(searches(), 13);
  craft->SetActive(true);
  Frames(10);
  // With the craft back, the next search keeps running and blocks further ones, so ten frames log
  // just one.
  EXPECT_EQ(searches(), 1);
  EXPECT_FALSE(link->isShoot);
}

TEST_F(WeaponShootingTest, WeaponStartTakesTheMuzzleEffectExceptForRaysAndTheStoredEffectsVolume) {
  struct Case {
    WeaponType kind;
    bool storedVolume;
    bool takesEffect;
    float volume;
  };
  const std::vector<Case> cases = {{WeaponType::ShortLazer, true, true, 0.3f},
                                   {WeaponType::ShortLazer, false, true, 0.8f},
                                   {WeaponType::Ray, true, false, 0.3f},
                                   {WeaponType::LightLink, false, false, 0.8f}};
  moving->controlIsActive = false;
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.kind) * 10 + k.storedVolume);
    // The setting outlasts a row, so rows without it must delete it; otherwise the 0.3 stored by
    // an earlier row would apply.
    if (k.storedVolume)
      StoredSettings::SetFloat(StoredKeys::kEffectsVolume, 0.3f);
    else
      StoredSettings::DeleteKey(StoredKeys::kEffectsVolume);
    SceneObject* t = WeaponTemplate(k.kind, lazer);
    // The template's own volume, which is expected to stay when nothing is stored.
    t->GetComponent<AudioSource>()->volume = 0.8f;
    WeaponShooting* w = Instantiate(t)->GetComponent<WeaponShooting>();
    // Start runs in this frame, taking the effect and the volume. Light links, like rays, are
    // expected to leave the effect unset.
    Frames(1);
    EXPECT_EQ(w->guns.centralGunVFX.get(),
              k.takesEffect ? w->guns.centralGun->GetComponent<ParticleSystem>() : nullptr);
    EXPECT_FLOAT_EQ(w->GetComponent<AudioSource>()->volume, k.volume);
  }
}

TEST_F(WeaponShootingTest, TheFirstWeaponClaimsTheInstanceWhileItLives) {
  WeaponShooting* first = Mount(WeaponType::ShortLazer, lazer, 1, 10, 10);
  Mount(WeaponType::Rocket, rocket, 1, 10, 10);
  EXPECT_EQ(WeaponShooting::instance.get(), first);
  DestroyImmediate(first->gameObject());
  // The second weapon is still alive but does not step in: the instance stays empty until another
  // weapon is mounted.
  EXPECT_FALSE(WeaponShooting::instance);
  WeaponShooting* third = Mount(WeaponType::Rocket, rocket, 1, 10, 10);
  EXPECT_EQ(WeaponShooting::instance.get(), third);
  WeaponShooting::instance.Reset();
  EXPECT_FALSE(WeaponShooting::instance);
}

TEST_F(WeaponShootingTest, DamageAndShotsCountForTheWeaponKindThatLaunchedThem) {
  struct Case {
    WeaponType kind;
    SceneObject* projectile;
    int damage;  // dealt to the enemy in front of the muzzle
  };
  // Both of the swirl's halves hit with the weapon's damage; rockets explode on contact.
  const std::vector<Case> cases = {{WeaponType::ShortLazer, lazer, 7}, {WeaponType::Swirling, swirl, 14},
                                   {WeaponType::Rocket, rocket, 7}};
  moving->controlIsActive = false;
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.kind));
    SceneObject* enemy = SpawnEnemy("Enemy", {0, -3.5f, 0}, 1000);
    WeaponShooting* w = Mount(k.kind, k.projectile, 1, 7, 10, {0, -3.5f, 0});
    // Puts the muzzle on the weapon, and so right on the enemy, so that two frames are enough for
    // the hit.
    w->guns.centralGun->transform()->SetLocalPosition(Vector3::zero());
    w->MakeAShot();
    Frames(2);
    EXPECT_EQ(CombatTally::ShotsBy(static_cast<int>(k.kind)), 1);
    EXPECT_EQ(CombatTally::DamageBy(static_cast<int>(k.kind)), k.damage);
    EXPECT_EQ(enemy->GetComponent<Enemy>()->health, 1000 - k.damage);
    DestroyImmediate(enemy);
    DestroyImmediate(w->gameObject());
    // The next row uses the same spot, where a leftover shot could hit the new enemy and spoil the
    // sums.
    for (SceneObject* o : LiveCopies(k.projectile)) DestroyImmediate(o);
  }
  // Nothing may fall to the craft guns, which fired no shot in this test.
  EXPECT_EQ(CombatTally::DamageBy(CombatTally::kCraftGuns), 0);
}

TEST_F(WeaponShootingTest, APooledShotCountsForWhoeverLaunchedItLast) {
  moving->controlIsActive = false;
  SceneObject* enemy = SpawnEnemy("Enemy", {0, -3.5f, 0}, 1000);
  WeaponShooting* w = Mount(WeaponType::ShortLazer, lazer, 1, 7, 10, {0, -4, 0});
  SceneObject* craft = Make("Player");
  auto* guns = craft->AddComponent<PlayerShooting>();
  // Stops the guns' own timer, so the tally counts the manual call alone.
  guns->shootingIsActive = false;  // only the shot made here
  guns->shootingModes = {{"short_Lazer", 10, lazer, 0}};
  guns->guns.centralGun = craft->CreateChild("CentralGun");
  guns->guns.centralGun->transform()->SetPosition({0, -3.5f, 0});
  const int kind = static_cast<int>(WeaponType::ShortLazer);

  w->MakeAShot();
  SceneObject* shot = OnlyLive(lazer);
  Frames(2);  // hits the enemy and ends
  // The hit has put the shot away. Only then can the pool give the same copy to the craft guns,
  // which the next check relies on.
  ASSERT_FALSE(shot->activeSelf());
  guns->MakeAShot();
  ASSERT_EQ(OnlyLive(lazer), shot);
  Frames(2);
  // The same object has now hit twice, 7 for each launcher. A source kept from the first launch
  // would put all 14 on the weapon.
  EXPECT_EQ(CombatTally::DamageBy(kind), 7);
  EXPECT_EQ(CombatTally::DamageBy(CombatTally::kCraftGuns), 7);  // the craft fires the dressed copy as it is
  EXPECT_EQ(CombatTally::ShotsBy(kind), 1);
  EXPECT_EQ(CombatTally::ShotsBy(CombatTally::kCraftGuns), 1);
  EXPECT_EQ(enemy->GetComponent<Enemy>()->health, 1000 - 14);
}

TEST_F(WeaponShootingTest, WeaponTypeComesFromTheNameInOrderTheLastMatchWinning) {
  struct Case {
    const char* name;
    // In the rows whose name should match, the template's type differs from the expected one, so
    // the result must come from the name.
    WeaponType onTemplate, expected;
    bool logs;
  };
  // "RaySwirling" still gives a ray, so the order of the checks decides and not the position in
  // the name. "ShortLazerFollowLazer" passes the short laser check first, which logs, and is then
  // overwritten. The last two names match nothing and keep the template's type.
  const std::vector<Case> cases = {
      {"Weapon_FollowLazer", WeaponType::SpeedUp, WeaponType::FollowLazer, false},
      {"Weapon_ShortLazer", WeaponType::SpeedUp, WeaponType::ShortLazer, true},
      {"Weapon_Rocket", WeaponType::SpeedUp, WeaponType::Rocket, false},
      {"Weapon_Swirling", WeaponType::SpeedUp, WeaponType::Swirling, false},
      {"RocketRay", WeaponType::SpeedUp, WeaponType::Ray, false},
      {"RaySwirling", WeaponType::SpeedUp, WeaponType::Ray, false},
      {"ShortLazerFollowLazer", WeaponType::SpeedUp, WeaponType::FollowLazer, true},
      {"Weapon_SnowSlow", WeaponType::SnowSlow, WeaponType::SnowSlow, false},
      {"Weapon_LightLink", WeaponType::LightLink, WeaponType::LightLink, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    SceneObject* t = scene()->CreateTemplate(k.name);
    t->AddComponent<Weapon>()->weaponType = k.onTemplate;
    LogCapture log;
    SceneObject* copy = Instantiate(t);  // named k.name + "(Clone)"
    EXPECT_EQ(copy->GetComponent<Weapon>()->weaponType, k.expected);
    EXPECT_EQ(log.Contains("Init type ..............."), k.logs);
    // The type is changed on the copy alone; the template must stay as it was for later copies.
    EXPECT_EQ(t->GetComponent<Weapon>()->weaponType, k.onTemplate);
  }
}

}  // namespace
}  // namespace ng::test
