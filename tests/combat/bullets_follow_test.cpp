/*
 * Checks how a follow laser chooses an enemy and turns towards it. A test lists its enemies first,
 * because the shot takes its target while being enabled; running frames then turns the shot, and
 * the test reads back its target or heading. The turn limit is a static, shared between shots and
 * tests.
 */
#include "combat/bullets_follow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/special_weapons_fixture.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

class BulletsFollowTest : public SpecialWeaponsTest {
 protected:
  // A follow laser at the origin pointing at `heading` degrees.
  SceneObject* Shot(float heading) {
    // Inactive while it is built, so the follower is first enabled with its heading already set.
    SceneObject* shot = Make("FollowLazer");
    shot->SetActive(false);
    shot->transform()->SetLocalEulerAngles({0, 0, heading});
    shot->AddComponent<BulletsFollow>();
    shot->SetActive(true);
    return shot;
  }
  // Where the local up axis points when turned by `degrees`.
  static Vector3 Bearing(float degrees, float distance) {
    const float r = degrees * kDeg2Rad;
    return {-std::sin(r) * distance, std::cos(r) * distance, 0};
  }
  static float Heading(const SceneObject* shot) {
    // Adding a full turn first brings -4 to 356.
    return std::fmod(shot->transform()->localEulerAngles().z + 360.0f, 360.0f);
  }
};

struct TurnCase {
  float from, to;
  std::vector<float> headings;  // after each frame
};

class BulletsFollowTurnTest : public BulletsFollowTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(BulletsFollowTurnTest, TurnsTheShortWayAtMostSixDegreesAFrame) {
  const TurnCase& c = GetParam();
  ListedEnemy(Bearing(c.to, 5));
  SceneObject* shot = Shot(c.from);
  for (float expected : c.headings) {
    Frames(1);
    EXPECT_NEAR(Heading(shot), expected, 1e-2f);
  }
}

// From 350 to 10 is 20 degrees: three steps of 6, then 2, after which the heading holds.
INSTANTIATE_TEST_SUITE_P(
    Cases, BulletsFollowTurnTest,
    ::testing::Values(TurnCase{350, 10, {356, 2, 8, 10, 10}},  // through 0, not 180
                      TurnCase{10, 350, {4, 358, 352, 350}},
                      TurnCase{90, 87, {87, 87}}));

TEST_F(BulletsFollowTest, TakesTheNearestActiveEnemyOnEnableAndAnotherWhenItGoes) {
  // Squared distances are 25 and 200; the enemy at squared 2 is nearer but inactive.
  Enemy* near = ListedEnemy({0, 5, 0});
  Enemy* far = ListedEnemy({10, 10, 0});
  ListedEnemy({1, 1, 0})->gameObject()->SetActive(false);
  ListedEnemy({40, 0, 0});  // squared 1600: beyond the limit of 1000
  LogCapture log;
  SceneObject* shot = Shot(0);
  auto* follow = shot->GetComponent<BulletsFollow>();
  EXPECT_EQ(follow->endTarget, near->gameObject());
  EXPECT_TRUE(log.Contains("---GetTargetEx---Enemy_Crash(Clone)"));

  near->gameObject()->SetActive(false);
  const float heading = Heading(shot);
  Frames(1);
  EXPECT_EQ(follow->endTarget, far->gameObject());
  EXPECT_FLOAT_EQ(Heading(shot), heading);  // no turn in the frame of the new choice
}

class BulletsFollowRateTest : public BulletsFollowTest, public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(BulletsFollowRateTest, TurnLimitIsAFullTurnASecondAtTheTargetFrameRate) {
  Time::SetTargetFrameRate(GetParam().first);
  // Zeroed so that the value read below must have been set by this shot.
  BulletsFollow::MAX_ROTATION_FRAME = 0;
  Shot(0);
  Frames(1);
  EXPECT_FLOAT_EQ(BulletsFollow::MAX_ROTATION_FRAME, GetParam().second);
}

// 360 / 30 = 12 and 360 / 120 = 3; with -1 the limit is that of 60 frames a second.
INSTANTIATE_TEST_SUITE_P(Rates, BulletsFollowRateTest,
                         ::testing::Values(std::pair{30, 12.0f}, std::pair{120, 3.0f}, std::pair{-1, 6.0f}));

}  // namespace
}  // namespace ng::test
