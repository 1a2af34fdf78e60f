/*
 * Fires the craft's guns in each shooting mode and looks at the copies of the shot templates that
 * appear in the scene. A test either calls MakeAShot for a single volley, which skips the timer,
 * or runs frames and lets the timer decide. Recycle switches the copies off between counts, so
 * that LiveCopies finds new shots alone. The ray is different: it is a child of the craft that is
 * switched on and off, with no template. Firing depends on state shared with other objects, namely
 * the controller's gameIsActive and, for the ray, the steering's controlIsActive.
 */
#include "combat/player_shooting.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "combat/craft_sounds.h"
#include "combat/player_moving.h"
#include "combat/pooling_controller.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "platform/render/particle_system.h"
#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

struct Shot {
  float x, y, angle;  // angle about the view axis, degrees, counter-clockwise
  // Comparing floats exactly works here because the gun positions are multiples of a half and the
  // angles are rounded first.
  bool operator==(const Shot&) const = default;
};

// The craft with its three guns and ray, a pool, sounds, and a controller
// whose object stays inactive so that its scene wiring does not run.
class PlayerShootingTest : public EngineTest {
 protected:
  void SetUp() override {
    ResetGameStatics();
    SceneObject* flow = Make("GameController");
    flow->SetActive(false);
    controller = flow->AddComponent<GameController>();
    GameController::instance = controller;
    controller->gameIsActive = true;
    sounds = std::make_unique<CraftSounds>(*scene());
    moving = Make("Steering")->AddComponent<PlayerMoving>();
    pool = Make("Pool")->AddComponent<PoolingController>();

    lazer = scene()->CreateTemplate("Player_Short_Lazer");
    rocket = scene()->CreateTemplate("Player_Rocket");
    // The tilt of the template lets a test see that a rocket keeps it.
    rocket->transform()->SetEulerAngles({0, 0, 30});
    swirl = scene()->CreateTemplate("Player_Swirling");

    craft = Make("Player");
    // The craft is placed before its guns, because moving it afterwards would carry its children
    // along.
    craft->transform()->SetPosition({1, -4, 0});
    shooting = craft->AddComponent<PlayerShooting>();
    shooting->guns.centralGun = Gun("CentralGun", {1, -3});
    shooting->guns.rightGun = Gun("RightGun", {1.5f, -3.5f});
    shooting->guns.leftGun = Gun("LeftGun", {0.5f, -3.5f});
    shooting->guns.centralGunVFX = shooting->guns.centralGun->GetComponent<ParticleSystem>();
    shooting->guns.rightGunVFX = shooting->guns.rightGun->GetComponent<ParticleSystem>();
    shooting->guns.leftGunVFX = shooting->guns.leftGun->GetComponent<ParticleSystem>();
    ray = craft->CreateChild("PlayerRay");
    ray->SetActive(false);
    shooting->guns.PlayerRay = ray;
    // The second value is the rate in shots per second: 10 means 0.1 s between shots and 2 means
    // 0.5 s. The ray has no template, since it creates no copies.
    shooting->shootingModes = {{"short_Lazer", 10, lazer, 0},
                               {"swirling", 2, swirl, 0},
                               {"rocket", 2, rocket, 0},
                               {"ray", 1, nullptr, 0}};
  }

  SceneObject* Gun(const char* name, Vector2 at) {
    SceneObject* gun = craft->CreateChild(name);
    gun->transform()->SetPosition(at);
    // With playOnAwake off, a playing effect can only mean that a shot started it.
    gun->AddComponent<ParticleSystem>()->playOnAwake = false;
    return gun;
  }

  void Recycle(const SceneObject* tmpl) {
    // The copies are switched off and not destroyed, so pooled ones stay in their pool.
    for (SceneObject* o : LiveCopies(tmpl)) o->SetActive(false);
  }
  // Shot times over `seconds` of frames.
  std::vector<float> ShotTimes(const SceneObject* tmpl, float seconds) {
    // Copies are counted and recycled after each frame, so a shot is noted once, with the time of
    // its frame. A volley of five enters the same time five times.
    std::vector<float> times;
    for (float end = Time::time() + seconds; Time::time() < end;) {
      Frames(1);
      for (size_t n = LiveCopies(tmpl).size(); n > 0; --n) times.push_back(Time::time());
      Recycle(tmpl);
    }
    return times;
  }

  GameController* controller = nullptr;
  std::unique_ptr<CraftSounds> sounds;
  PlayerMoving* moving = nullptr;
  PoolingController* pool = nullptr;
  SceneObject* lazer = nullptr;
  SceneObject* rocket = nullptr;
  SceneObject* swirl = nullptr;
  SceneObject* craft = nullptr;
  SceneObject* ray = nullptr;
  PlayerShooting* shooting = nullptr;
};

TEST_F(PlayerShootingTest, ShortLazerFansOutByWeaponPower) {
  struct Case {
    int power;
    std::vector<Shot> shots;
    bool central, left, right;  // muzzle effects played
  };
  // The names give gun and tilt. Positive angles turn counter-clockwise, so the right gun's shots
  // lean to -5 and -15 and the left gun's to 5 and 15, which opens the fan outwards.
  const Shot c{1, -3, 0}, r0{1.5f, -3.5f, 0}, l0{0.5f, -3.5f, 0};
  const Shot r5{1.5f, -3.5f, -5}, l5{0.5f, -3.5f, 5}, r15{1.5f, -3.5f, -15}, l15{0.5f, -3.5f, 15};
  // The central effect plays at power 1 alone, although the central gun also fires at 3 and 4.
  // Powers 0 and 5 fire nothing.
  const std::vector<Case> cases = {{1, {c}, true, false, false},
                                   {2, {r0, l0}, false, true, true},
                                   {3, {c, r5, l5}, false, true, true},
                                   {4, {c, r5, l5, l15, r15}, false, true, true},
                                   {5, {}, false, false, false},
                                   {0, {}, false, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.power);
    // Effects and copies carry over from one power to the next, so both are cleared before the
    // volley.
    for (ParticleSystem* vfx : craft->GetComponentsInChildren<ParticleSystem>()) vfx->Stop();
    Recycle(lazer);
    shooting->weaponPower = k.power;
    shooting->MakeAShot();
    std::vector<Shot> got;
    for (SceneObject* o : LiveCopies(lazer)) {
      Vector3 p = o->transform()->position();
      // DeltaAngle turns 355 into -5, and rounding removes the small error of the rotation maths.
      got.push_back({p.x, p.y, std::round(mathf::DeltaAngle(0, o->transform()->eulerAngles().z))});
    }
    std::vector<Shot> want = k.shots;
    // Sorting both lists makes the order of creation irrelevant. Place across and angle are enough
    // to tell the shots of a volley apart.
    auto byPlace = [](const Shot& a, const Shot& b) { return std::tie(a.x, a.angle) < std::tie(b.x, b.angle); };
    std::sort(got.begin(), got.end(), byPlace);
    std::sort(want.begin(), want.end(), byPlace);
    EXPECT_EQ(got, want);
    EXPECT_EQ(shooting->guns.centralGunVFX->isPlaying(), k.central);
    EXPECT_EQ(shooting->guns.leftGunVFX->isPlaying(), k.left);
    EXPECT_EQ(shooting->guns.rightGunVFX->isPlaying(), k.right);
    // A volley makes one sound however many shots it has, and powers 0 and 5 still make it.
    EXPECT_EQ(sounds->Take(), std::vector<std::string>{"shortLazer"});
  }
}

TEST_F(PlayerShootingTest, ShotsComeAtTheModesRateAndRocketsFasterWithPower) {
  struct Case {
    ActiveShootingMode mode;
    SceneObject* tmpl;
    int power;
    float interval;  // seconds
  };
  // A rocket's rate is multiplied by the power: 2 * 4 = 8 shots a second, or one every 0.125 s.
  // The other two modes keep their rate at higher power.
  const std::vector<Case> cases = {{ActiveShootingMode::Short_Lazer, lazer, 1, 0.1f},
                                   {ActiveShootingMode::Short_Lazer, lazer, 4, 0.1f},  // more shots, not more often
                                   {ActiveShootingMode::Swirling, swirl, 3, 0.5f},
                                   {ActiveShootingMode::Rocket, rocket, 1, 0.5f},
                                   {ActiveShootingMode::Rocket, rocket, 4, 0.125f}};
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.mode) * 10 + k.power);
    shooting->activeShootingMode = k.mode;
    shooting->weaponPower = k.power;
    std::vector<float> times = ShotTimes(k.tmpl, 2.0f);
    // The shots of one volley share a time and stand next to each other, so unique leaves one
    // entry per volley.
    times.erase(std::unique(times.begin(), times.end()), times.end());
    // At worst each interval stretches by a frame: for 0.1 s that is 2 / 0.1167, so at least 17
    // volleys. It also keeps the loop below from passing with nothing to compare.
    ASSERT_GE(times.size(), static_cast<size_t>(2.0f / (k.interval + 1.0f / 60.0f)));
    // Each shot waits the whole interval and comes in the first frame after it.
    for (size_t i = 1; i < times.size(); ++i) {
      EXPECT_GE(times[i] - times[i - 1], k.interval - 1e-4f);
      EXPECT_LT(times[i] - times[i - 1], k.interval + 1.0f / 60.0f + 1e-4f);
    }
  }
}

TEST_F(PlayerShootingTest, NothingFiresWhileShootingIsOffOrTheGameIsNotActiveYetTheTimerRuns) {
  shooting->shootingIsActive = false;
  EXPECT_TRUE(ShotTimes(lazer, 0.5f).empty());

  // Half a second without firing leaves a shot long overdue, so the next frame is bound to reach
  // the timer.
  shooting->shootingIsActive = true;
  controller->gameIsActive = false;
  Frames(1);  // the timer restarts although nothing was fired
  const float missed = Time::time();
  EXPECT_TRUE(LiveCopies(lazer).empty());
  controller->gameIsActive = true;
  std::vector<float> times = ShotTimes(lazer, 0.3f);
  ASSERT_FALSE(times.empty());
  // Had the missed shot left the timer alone, the first laser would come one frame later, after
  // about 0.017 s instead of 0.1 s.
  EXPECT_GE(times.front() - missed, 0.1f - 1e-4f);
}

TEST_F(PlayerShootingTest, RaySwitchesOnOnlyUnderControlAndOffWithTheNextOtherShot) {
  shooting->activeShootingMode = ActiveShootingMode::Ray;
  moving->controlIsActive = false;
  // The mode alone does not switch the ray on; the frame after control returns does.
  Frames(3);
  EXPECT_FALSE(ray->activeSelf());
  moving->controlIsActive = true;
  Frames(1);
  EXPECT_TRUE(ray->activeSelf());
  EXPECT_TRUE(sounds->Take().empty());  // the ray sounds through its own object

  shooting->activeShootingMode = ActiveShootingMode::Short_Lazer;
  // The same frame that fires the laser also switches the ray off, so the two never overlap.
  Frames(1);
  EXPECT_FALSE(ray->activeSelf());
  EXPECT_EQ(LiveCopies(lazer).size(), 1u);
}

TEST_F(PlayerShootingTest, ModesBeyondRayFireNothing) {
  // The entry has a rate and a template, so the silence that follows comes from the mode and not
  // from missing data.
  shooting->shootingModes.push_back({"follow_Lazer", 10, lazer, 0});
  shooting->activeShootingMode = ActiveShootingMode::Follow_Lazer;
  ray->SetActive(true);
  EXPECT_TRUE(ShotTimes(lazer, 0.5f).empty());
  // A mode that fires nothing also leaves a ray that was on untouched.
  EXPECT_TRUE(ray->activeSelf());
}

TEST_F(PlayerShootingTest, SwirlsAreFreshCopiesAtTheMuzzleAndRocketsPooledAtTheCraft) {
  // The muzzle is tilted by 20 and the rocket template by 30, so each shot's angle reveals where
  // it came from.
  shooting->guns.centralGun->transform()->SetEulerAngles({0, 0, 20});
  shooting->activeShootingMode = ActiveShootingMode::Swirling;
  shooting->MakeAShot();
  std::vector<SceneObject*> swirls = LiveCopies(swirl);
  ASSERT_EQ(swirls.size(), 1u);
  EXPECT_EQ(swirls[0]->transform()->position(), Vector3(1, -3, 0));
  EXPECT_NEAR(swirls[0]->transform()->eulerAngles().z, 20.0f, 1e-3);
  // A swirl never enters the pool, whereas the rocket below is found in it as the very same
  // object.
  EXPECT_TRUE(pool->pooledObjectsList.empty());
  EXPECT_EQ(sounds->Take(), std::vector<std::string>{"swirling"});

  shooting->activeShootingMode = ActiveShootingMode::Rocket;
  shooting->MakeAShot();
  std::vector<SceneObject*> rockets = LiveCopies(rocket);
  ASSERT_EQ(rockets.size(), 1u);
  // The rocket leaves from the craft at y -4, not from the central gun at y -3.
  EXPECT_EQ(rockets[0]->transform()->position(), Vector3(1, -4, 0));
  EXPECT_NEAR(rockets[0]->transform()->eulerAngles().z, 30.0f, 1e-3);
  ASSERT_EQ(pool->pooledObjectsList.size(), 1u);
  EXPECT_EQ(pool->pooledObjectsList[0].get(), rockets[0]);
  EXPECT_EQ(sounds->Take(), std::vector<std::string>{"rocket"});
}

}  // namespace
}  // namespace ng::test
