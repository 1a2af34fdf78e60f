/*
 * Sends enemy copies along way points and checks their movement, their escape at the end of the
 * path and the counters an escape changes. WayPoints must run before Send, which copies a template
 * and hands the collected points to Follow. Speed is a percentage of the path per second, so 10
 * takes ten seconds whatever the length. Escapes are read from EnemyWeaveCtrl's static counters
 * and the pass text.
 */
#include "levels/follow_the_path.h"

#include <gtest/gtest.h>

#include "combat/enemy_fixture.h"
#include "platform/core/objects.h"
#include "platform/time/clock.h"
#include "platform/time/tween.h"

namespace ng::test {
namespace {

class FollowThePathTest : public EnemyTest {
 protected:
  std::vector<Ref<SceneObject>> points;

  void WayPoints(std::initializer_list<Vector3> positions) {
    for (Vector3 p : positions) {
      SceneObject* o = Make("WayPoint");
      o->transform()->SetPosition(p);
      points.push_back(o);
    }
  }

  // A live copy of `tmpl` sent along the way points as a wave sends it.
  FollowThePath* Send(SceneObject* tmpl, float speed, bool loop) {
    // Created far from the way points, so that standing at the first one proves Follow placed it
    // there.
    SceneObject* copy = Instantiate(tmpl, Vector3{50, 50, 0}, tmpl->transform()->rotation());
    auto* f = copy->GetComponent<FollowThePath>();
    f->Follow(points, speed, loop);
    return f;
  }
};

TEST_F(FollowThePathTest, SetPathPutsTheObjectAtTheStartAndKeepsItsRotation) {
  WayPoints({{0, 10, 0}, {0, 0, 0}, {0, -10, 0}});
  SceneObject* tmpl = EnemyTemplate("Enemy_2Angle");
  tmpl->transform()->SetEulerAngles({0, 0, 30});
  FollowThePath* f = Send(tmpl, 10, false);
  EXPECT_EQ(f->transform()->position(), (Vector3{0, 10, 0}));
  EXPECT_EQ(f->pathPositions.size(), 3u);
  EXPECT_TRUE(f->movingIsActive);
  EXPECT_NEAR(f->transform()->eulerAngles().z, 30, 1e-3f);
  // 2.5 s at 10 percent is a quarter of the 20-unit line: 10 - 5 = 5.
  app.Advance(2.5f);
  EXPECT_NEAR(f->transform()->position().y, 5, 0.1f);
}

TEST_F(FollowThePathTest, ATenPercentEnemyEscapesAfterTenSecondsAndIsCounted) {
  WayPoints({{0, 10, 0}, {0, 0, 0}, {0, -10, 0}});
  FollowThePath* f = Send(EnemyTemplate("Enemy_2Angle"), 10, false);
  // The Refs are taken while the enemy lives, because f must not be used once the object is
  // destroyed.
  Ref<SceneObject> body = f->gameObject();
  Ref<SceneObject> bar = f->GetComponent<Enemy>()->hpBar;
  EnemyWeaveCtrl::_enemyList.push_back(body);
  app.Advance(9.9f);
  EXPECT_TRUE(body);
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 0);
  // Stops on the frame the enemy dies, so the clock below shows the time of the escape; 20 frames
  // is the limit if it never does.
  for (int frame = 0; frame < 20 && body; ++frame) Frames(1);
  EXPECT_NEAR(Time::time(), 10, 0.05f);
  EXPECT_FALSE(body);
  EXPECT_FALSE(bar);
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 1);
  EXPECT_EQ(passText->text, "Passed:1");
  EXPECT_TRUE(EnemyWeaveCtrl::epShake.IsActive());
  EXPECT_EQ(EnemyWeaveCtrl::_enemyList.size(), 1u);  // a dead entry stays
}

TEST_F(FollowThePathTest, EndlessEscapesShakeTwiceAndTheFourthLeavesThreeOfThree) {
  gc->gameType = GameType::Endless;
  WayPoints({{0, 0, 0}, {0, -1, 0}});
  SceneObject* tmpl = EnemyTemplate("Enemy_2Angle", "Enemy", 100, true);
  for (int i = 1; i <= 4; ++i) {
    // At 500 percent the path takes 0.2 s, about 12 frames, well inside the 60 allowed below.
    FollowThePath* f = Send(tmpl, 500, false);
    for (int frame = 0; frame < 60 && EnemyWeaveCtrl::DestroyCountEndless < i; ++frame) Frames(1);
    EXPECT_EQ(EnemyWeaveCtrl::DestroyCountEndless, i);
    // The pooled copy is only deactivated, so f can still be read.
    EXPECT_FALSE(f->gameObject()->activeSelf());
    if (i == 1) {
      // Counts the camera's tweens by killing them: the escape started two.
      EXPECT_EQ(DOKill(camera->transform()), 2);
    }
  }
  // The fourth escape raises both counters but leaves the text alone; the level controller's tests
  // expect 4/3 only after its physics step.
  EXPECT_EQ(passText->text, "Passed:3/3");
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 4);
}

TEST_F(FollowThePathTest, APooledEscapeIsDeactivatedNotDestroyed) {
  WayPoints({{0, 0, 0}, {0, -1, 0}});
  SceneObject* tmpl = EnemyTemplate("Enemy_3Angle", "Enemy", 100, true);
  SceneObject* copy = PoolingController::instance->GetPoolingObject(tmpl);
  auto* f = copy->GetComponent<FollowThePath>();
  // The path is set before the copy is activated. At 200 percent it ends after half a second.
  f->Follow(points, 200, false);
  copy->SetActive(true);
  app.Advance(1.0f);
  Frames(1);
  ASSERT_TRUE(Ref<SceneObject>(copy));
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 1);
}

TEST_F(FollowThePathTest, ALoopingClosedPathGoesRoundAndNeverEscapes) {
  // The last point repeats the first, which closes the curve and lets a lap join the next without
  // a jump.
  WayPoints({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}});
  FollowThePath* f = Send(EnemyTemplate("Enemy_5Loop"), 50, true);
  Vector3 previous = f->transform()->position();
  float longestStep = 0;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Frames(1);
    Vector3 p = f->transform()->position();
    longestStep = std::max(longestStep, Vector3::Distance(p, previous));
    previous = p;
  }
  // 2.5 rounds of a 16-unit loop at 8 units/s: no jump larger than a frame's travel.
  EXPECT_LT(longestStep, 0.5f);
  EXPECT_TRUE(f->gameObject()->activeSelf());
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 0);
}

TEST_F(FollowThePathTest, RotationByPathTurnsTheUpAxisAlongTheCurve) {
  WayPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  FollowThePath* f = Send(EnemyTemplate("Enemy_4Darts"), 10, true);
  f->rotationByPath = true;
  // The path runs along +x, so the up axis must end up as (1, 0).
  Frames(10);
  Vector3 up = f->transform()->up();
  EXPECT_NEAR(up.x, 1, 1e-3f);
  EXPECT_NEAR(up.y, 0, 1e-3f);
}

}  // namespace
}  // namespace ng::test
