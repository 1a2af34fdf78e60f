/*
 * Checks the motion of shots, coins, background pieces and shurikens, and the ring of shots that a
 * creator fires. The fixture turns the craft to 20 degrees, so an angle shows whether a shot kept
 * its own or took the craft's. Switching a pooled copy off and firing again returns the same
 * object, which is how the reuse rules are reached. A copy counts as reused once its Start has
 * run, so the order of frames and deactivation matters.
 */
#include "combat/direct_moving.h"

#include <algorithm>
#include <cmath>

#include "combat/boomer_suriken.h"
#include "combat/combat_statics.h"
#include "combat/player.h"
#include "combat/pooling_controller.h"
#include "combat/scattering_projectiles_creator.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

// Signed difference of the object's z angle from `degrees`, in (-180, 180].
float AngleOff(const SceneObject* o, float degrees) {
  // Adding 540 and taking 180 away again folds the difference around zero: 350 against 10 gives
  // 880, then 160, then -20.
  return std::fmod(o->transform()->eulerAngles().z - degrees + 540.0f, 360.0f) - 180.0f;
}

class DirectMovingTest : public EngineTest {
 protected:
  void SetUp() override {
    // Statics outlive a test, so they are cleared on both sides of it.
    combat::ResetStatics();
    pool = Make("Pool")->AddComponent<PoolingController>();
    craft = Make("Craft");
    craft->AddComponent<Player>();
    craft->transform()->SetEulerAngles({0, 0, 20});
  }
  void TearDown() override {
    combat::ResetStatics();
  }

  SceneObject* Mover(std::string name, float speed, std::string tag = "Untagged") {
    SceneObject* t = scene()->CreateTemplate(std::move(name));
    t->SetTag(std::move(tag));
    t->AddComponent<DirectMoving>()->speed = speed;
    return t;
  }
  // Takes a copy from the pool and fires it as a shooter does.
  SceneObject* Fire(SceneObject* tmpl, float zAngle) {
    // Position and angle are set before the copy is switched on; enabling a reused shot may then
    // replace the angle.
    SceneObject* shot = pool->GetPoolingObject(tmpl);
    shot->transform()->SetPosition({0, 0, 0});
    shot->transform()->SetEulerAngles({0, 0, zAngle});
    shot->SetActive(true);
    return shot;
  }

  PoolingController* pool = nullptr;
  SceneObject* craft = nullptr;
};

TEST_F(DirectMovingTest, FreshShotKeepsItsShooterAngleAndAReusedOneTakesTheCraftHeading) {
  SceneObject* laser = Mover("Player_Short_Lazer", 6);
  pool->poolingObjectsClass = {{laser, 1}};
  pool->CreateNewList();  // an advance copy has been enabled once but never started

  SceneObject* shot = Fire(laser, 45);
  const Vector3 heading = shot->transform()->up();
  // Sixty frames make one second, so speed 6 gives 6 units along the heading.
  Frames(60);
  EXPECT_NEAR(AngleOff(shot, 45), 0, 1e-3);
  EXPECT_NEAR(Vector3::Distance(shot->transform()->position(), heading * 6), 0, 0.01f);

  shot->SetActive(false);
  ASSERT_EQ(Fire(laser, 45), shot);
  EXPECT_NEAR(AngleOff(shot, 20), 0, 1e-3);
}

TEST_F(DirectMovingTest, CoinsDriftSidewaysAndReusedOnesFallAtThreeAndAHalf) {
  SceneObject* coin = Mover("Coin", -2, "Coin");
  for (int i = 0; i < 6; ++i) {
    SceneObject* c = Instantiate(coin);
    Frames(1);  // Start draws the drift
    auto* mover = c->GetComponent<DirectMoving>();
    ASSERT_GE(mover->vx, -1);
    ASSERT_LE(mover->vx, 1);
    Vector3 start = c->transform()->position();
    Frames(30);
    Vector3 moved = c->transform()->position() - start;
    // Half a second at speed -2 falls 1 unit; a drift of 0.6 moves the coin 0.3 to the left.
    EXPECT_NEAR(moved.y, -1, 0.01f);
    EXPECT_NEAR(moved.x, mover->vx * -0.5f, 0.01f);
  }
  LogCapture quiet;  // the pool logs every coin request
  SceneObject* pooled = Fire(coin, 0);
  // Start must run before the coin is switched off, or the next Fire would not count as a reuse.
  Frames(1);
  pooled->SetActive(false);
  Fire(coin, 0);
  EXPECT_FLOAT_EQ(pooled->GetComponent<DirectMoving>()->speed, -3.5f);
}

TEST_F(DirectMovingTest, BackgroundPieceWrapsToTheOriginBelowMinusTwenty) {
  SceneObject* piece = Instantiate(Mover("Planet", -60, "BackGnd"));
  // At 60 units a second a frame moves it by 1: -19.5 is still above the limit, while -20.5 is
  // past it and resets x and z too.
  piece->transform()->SetPosition({3, -18.5f, 2});
  Frames(1);
  EXPECT_NEAR(piece->transform()->position().y, -19.5f, 1e-4);
  Frames(1);
  EXPECT_EQ(piece->transform()->position(), Vector3::zero());
  Frames(1);
  EXPECT_NEAR(piece->transform()->position().y, -1, 1e-4);
}

TEST_F(DirectMovingTest, ShurikenFliesUpToTheTopInTwoSecondsThenHomesOnItsMuzzleAtFifteenPerSecond) {
  SceneObject* muzzle = Make("CentralGun");
  SceneObject* t = Mover("Player_Shuriken", 6);
  t->AddComponent<BoomerSuriken>();
  SceneObject* shot = Fire(t, 90);  // flying along its own axis would take it sideways
  shot->transform()->SetPosition({1, -4, 2});
  // The muzzle is set before the first frame, ahead of Start; the return flight homes on it.
  shot->GetComponent<BoomerSuriken>()->urmoon = muzzle;
  auto* mover = shot->GetComponent<DirectMoving>();
  Frames(1);  // Start sends it out
  const float start = Time::time();
  float yAtOneSecond = -100;
  // The 3 second cap ends the loop if the shuriken never turns back.
  while (!mover->isBack && Time::time() < start + 3) {
    Frames(1);
    const Vector3 p = shot->transform()->position();
    // -100 marks the sample as not yet taken; the small allowance absorbs rounding in the summed
    // frame times.
    if (yAtOneSecond == -100 && Time::time() - start >= 1 - 1e-4f) yAtOneSecond = p.y;
    ASSERT_EQ(p.x, 1);
    ASSERT_EQ(p.z, 2);
  }
  EXPECT_NEAR(Time::time() - start, 2, 1.5f / 60);
  EXPECT_EQ(shot->transform()->position().y, 8);
  EXPECT_NEAR(yAtOneSecond, -4 + 12 * 0.75f, 0.25f);  // the default out-quad: three quarters at half time

  muzzle->transform()->SetPosition({2, -3, 0});  // the craft moved meanwhile
  float distance = Vector3::Distance(shot->transform()->position(), muzzle->transform()->position());
  // About 11.2 units at a quarter unit a frame take 45 frames, within the cap of 60. The last step
  // is only what remains, so the shot lands exactly on the muzzle.
  for (int frame = 0; distance > 0 && frame < 60; ++frame) {
    Frames(1);
    const float now = Vector3::Distance(shot->transform()->position(), muzzle->transform()->position());
    ASSERT_NEAR(distance - now, std::min(distance, 15.0f / 60), 1e-3);
    distance = now;
  }
  EXPECT_EQ(shot->transform()->position(), muzzle->transform()->position());

  shot->SetActive(false);
  ASSERT_EQ(Fire(t, 0), shot);
  EXPECT_FALSE(mover->isBack);  // a reused one sets out again at once
  Frames(30);
  EXPECT_EQ(shot->transform()->position().x, 0);
  // Half a second of two: 1 - 0.75 * 0.75 = 0.4375 of the 8 units from the origin to the top.
  EXPECT_NEAR(shot->transform()->position().y, 8 * 0.4375f, 0.2f);  // a quarter of the time out
}

struct RingCase {
  int count;
  std::vector<float> angles;
};

class ScatteringRingTest : public DirectMovingTest, public ::testing::WithParamInterface<RingCase> {};

TEST_P(ScatteringRingTest, FiresCountShotsFrom270DegreesAndRemovesItself) {
  const RingCase& c = GetParam();
  SceneObject* shotTemplate = Mover("Enemy_Scattering_P", 0);
  SceneObject* creatorTemplate = scene()->CreateTemplate("Ring");
  auto* ring = creatorTemplate->AddComponent<ScatteringProjectilesCreator>();
  ring->count = c.count;
  ring->speed = 4;
  ring->projectile = shotTemplate;

  // The second round gets back the copies that the first one switched off.
  for (int round = 0; round < 2; ++round) {
    Ref<SceneObject> creator = Instantiate(creatorTemplate, Vector3{1, 2, 0}, Quaternion::identity());
    Frames(2);  // the creator fires and goes; its shots start
    EXPECT_FALSE(creator);
    std::vector<SceneObject*> active;
    for (const Ref<SceneObject>& o : pool->pooledObjectsList)
      if (o->activeSelf()) active.push_back(o.get());
    ASSERT_EQ(active.size(), c.angles.size());
    for (size_t i = 0; i < active.size(); ++i) {
      // Reused ring shots take the craft's heading, not their ring angle.
      EXPECT_NEAR(AngleOff(active[i], round == 0 ? c.angles[i] : 20), 0, 1e-3) << "round " << round << " shot " << i;
      EXPECT_FLOAT_EQ(active[i]->GetComponent<DirectMoving>()->speed, 4);
      active[i]->SetActive(false);
    }
  }
}

// The step is 360 / count cut to whole degrees: 7 shots are 51 apart, so 270, 321, then 372, which
// is 12.
INSTANTIATE_TEST_SUITE_P(Rings, ScatteringRingTest,
                         ::testing::Values(RingCase{4, {270, 0, 90, 180}},
                                           RingCase{7, {270, 321, 12, 63, 114, 165, 216}},
                                           RingCase{1, {270}}));

// The count keeps its default here, which the creator reports as too small.
TEST_F(DirectMovingTest, RingWithoutShotsLogsAndRemovesItself) {
  SceneObject* creatorTemplate = scene()->CreateTemplate("Ring");
  auto* ring = creatorTemplate->AddComponent<ScatteringProjectilesCreator>();
  ring->projectile = Mover("Enemy_Scattering_P", 0);
  LogCapture log;
  Ref<SceneObject> creator = Instantiate(creatorTemplate);
  Frames(1);
  EXPECT_FALSE(creator);
  EXPECT_TRUE(log.Contains("count must be at least 1"));
  EXPECT_TRUE(pool->pooledObjectsList.empty());
}

}  // namespace
}  // namespace ng::test
