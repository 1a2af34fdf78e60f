/*
 * Follows a weapon that searches for the nearest enemy, lays an arc onto it and hits it again and
 * again while it stays in reach. A test lists its enemies, calls MountAt and then steps the app,
 * since search, hits and release all happen over frames. The state of the arc shows in three
 * places that have to agree: whether its object is active, isStart, and transforms[1], which is
 * either the target's transform or the idle EndPos. Shots and damage are also read from
 * CombatTally under the light-link type.
 */
#include "combat/light_ray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/light_ray_self_crl.h"
#include "combat/special_weapons_fixture.h"
#include "combat/weapon.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LightRayTest : public SpecialWeaponsTest {
 protected:
  // A light-link weapon at `at` with damage 10; its arc starts off.
  void MountAt(Vector3 at) {
    SceneObject* holder = Make("LightLink");
    // The holder stays off until the arc object and its two ends exist, because the search begins
    // as soon as it is switched on.
    holder->SetActive(false);
    holder->transform()->SetPosition(at);
    holder->AddComponent<Weapon>()->damage = 10;
    arcObject = holder->CreateChild("LightRay");
    arcObject->CreateChild("StartPos");
    arcObject->CreateChild("EndPos");
    arcObject->SetActive(false);
    weapon = holder->AddComponent<LightRay>();
    weapon->lightRay = arcObject;
    holder->SetActive(true);  // starts the search
  }
  LightRaySelfCrl* Arc() const { return arcObject->GetComponent<LightRaySelfCrl>(); }
  bool ArcOn() const { return arcObject->activeSelf(); }
  bool ArcOnto(const Enemy* e) const {
    // MountAt does not add the LightRaySelfCrl itself, so the pointer is tested before its
    // transforms are read.
    return ArcOn() && Arc() && Arc()->transforms[1] == e->transform();
  }

  LightRay* weapon = nullptr;
  SceneObject* arcObject = nullptr;
};

struct ReachCase {
  Vector3 weaponAt;
  Vector3 enemyAt;
  bool arc;
};

class LightRayReachTest : public LightRayTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(LightRayReachTest, ArcsOnlyOnTheNearestEnemyWithinReachAndTheScreenBand) {
  const ReachCase& c = GetParam();
  // One flag decides three results: the arc lies on the enemy, the enemy has lost health, and one
  // shot is counted.
  Enemy* enemy = ListedEnemy(c.enemyAt);
  MountAt(c.weaponAt);
  app.Advance(0.5f);
  EXPECT_EQ(ArcOnto(enemy), c.arc);
  EXPECT_EQ(enemy->health < 100, c.arc);
  EXPECT_EQ(CombatTally::ShotsBy(static_cast<int>(WeaponType::LightLink)), c.arc ? 1 : 0);
}

// In the last two cases the enemy is 0.4 and 0.6 units away, both well within reach, so the screen
// band alone makes the difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightRayReachTest,
    ::testing::Values(ReachCase{{0, 0, 0}, {0, 4, 0}, false},              // squared 16: inside 30, not 15
                      ReachCase{{0, 0, 0}, {0, std::sqrt(14.0f), 0}, true},  // squared 14
                      ReachCase{{4, 0, 0}, {4.4f, 0, 0}, true},
                      ReachCase{{4, 0, 0}, {4.6f, 0, 0}, false}));  // right beside, off screen

TEST_F(LightRayTest, ArcPicksTheNearestOfSeveral) {
  // The farther enemy is listed first, at squared distance 9 against 2, so taking the first entry
  // of the list would fail here.
  Enemy* far = ListedEnemy({0, 3, 0});
  Enemy* near = ListedEnemy({1, 1, 0});
  MountAt({0, 0, 0});
  app.Advance(0.2f);
  EXPECT_TRUE(ArcOnto(near));
  EXPECT_EQ(far->health, 100);
}

TEST_F(LightRayTest, ArcHitsEveryHalfSecondWhileInReachAndEndsOutsideIt) {
  // A health of 1000 outlasts the hits, so the arc cannot end early through a kill.
  Enemy* enemy = ListedEnemy({0, std::sqrt(14.0f), 0}, 1000);
  MountAt({0, 0, 0});
  std::vector<float> hits;
  int last = enemy->health;
  // Stepping one frame at a time pins the moment of each hit down to a single frame.
  for (float t = 0; t < 2.1f; t += kFrame) {
    Frames(1);
    if (enemy->health != last) {
      EXPECT_EQ(last - enemy->health, 10);  // the weapon's damage
      hits.push_back(Time::time());
      last = enemy->health;
    }
  }
  ASSERT_EQ(hits.size(), 4u);
  for (size_t i = 1; i < hits.size(); ++i) {
    EXPECT_GE(hits[i] - hits[i - 1], 0.5f);
    // The gap may exceed half a second by one frame, as a hit can land no earlier than the first
    // frame after the wait.
    EXPECT_LE(hits[i] - hits[i - 1], 0.5f + kFrame + 1e-4f);
  }
  EXPECT_EQ(CombatTally::DamageBy(static_cast<int>(WeaponType::LightLink)), 40);

  enemy->transform()->SetPosition({0, std::sqrt(20.0f), 0});  // out of reach: squared 20 > 15
  // A single frame is enough: letting go does not wait for the next search.
  Frames(1);
  EXPECT_FALSE(ArcOn());
  EXPECT_FALSE(Arc()->isStart);
  EXPECT_EQ(Arc()->transforms[1], arcObject->Find("EndPos")->transform());
  app.Advance(1.0f);
  EXPECT_EQ(enemy->health, last);
}

// The parameter goes into isPooled, so both kill tests run for each way an enemy can leave the
// scene.
class LightRayKillTest : public LightRayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LightRayKillTest, KillingTheTargetEndsTheArcNextFrameAndTheNextIsTakenWithinASearch) {
  Enemy* first = ListedEnemy({0, 2, 0});
  Enemy* second = ListedEnemy({0, 3, 0});
  first->isPooled = GetParam();
  MountAt({0, 0, 0});
  app.Advance(0.2f);
  ASSERT_TRUE(ArcOnto(first));

  // This kill comes from outside the arc, so the weapon has to notice the death by itself.
  first->GetDamage(1000);
  Frames(1);
  EXPECT_FALSE(ArcOn());
  float waited = 0;
  // The time limit keeps a missing second arc from looping forever.
  while (!ArcOnto(second) && waited < 0.5f) {
    Frames(1);
    waited += kFrame;
  }
  EXPECT_TRUE(ArcOnto(second));
  // The bound is a search period of 0.1 s plus one frame and some rounding; the frame run before
  // the loop is not counted in it.
  EXPECT_LE(waited, 0.1f + kFrame + 1e-4f);
  EXPECT_EQ(CombatTally::ShotsBy(static_cast<int>(WeaponType::LightLink)), 2);
}

TEST_P(LightRayKillTest, AKillingArcHitLetsGoOfTheTargetInTheSameFrame) {
  // A Ref turns false once its enemy is destroyed, where a raw pointer would dangle. The health
  // goes 25, 15, 5, -5.
  Ref<Enemy> target = ListedEnemy({0, 2, 0}, 25);  // the third hit of 10 kills
  target->isPooled = GetParam();
  MountAt({0, 0, 0});
  app.Advance(0.2f);
  ASSERT_TRUE(ArcOnto(target.get()));
  // A destroyed enemy is gone after its frame; a pooled one stays, inactive.
  for (int frame = 0; frame < 120 && target && target->health > 0; ++frame) Frames(1);
  // The loop stops in the frame of the killing hit, so the checks below see the arc without any
  // further frame to tidy up.
  ASSERT_TRUE(!target || target->health <= 0);
  EXPECT_FALSE(ArcOn()) << "the arc still reaches for the dead enemy";
  EXPECT_EQ(Arc()->transforms[1], arcObject->Find("EndPos")->transform());
  EXPECT_FALSE(Arc()->isStart);
}

INSTANTIATE_TEST_SUITE_P(PooledOrNot, LightRayKillTest, ::testing::Bool());

TEST_F(LightRayTest, SearchEndsWithTheGameAndTheNextShotRestartsIt) {
  MountAt({0, 0, 0});
  app.Advance(0.2f);
  game->gameIsActive = false;
  app.Advance(0.2f);
  // The search has stopped and isShoot is true again, which is the state the call below starts
  // from.
  EXPECT_TRUE(weapon->isShoot);
  EXPECT_FALSE(weapon->gs.running());

  game->gameIsActive = true;
  Enemy* enemy = ListedEnemy({0, 2, 0});
  // Capturing from here on keeps the messages of the first search out of the checks.
  LogCapture log;
  weapon->GetTheEnemyNearbyAndShoot();
  EXPECT_TRUE(log.Contains("light ray GetTheEnemyNearbyCor"));
  app.Advance(0.2f);
  EXPECT_TRUE(log.Contains("in  GetTheEnemyNearbyCor"));
  EXPECT_TRUE(ArcOnto(enemy));
}

}  // namespace
}  // namespace ng::test
