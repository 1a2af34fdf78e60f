/*
 * Tests how waves send enemies along a path: the number and spacing of the copies, what each copy
 * takes over from its wave, and when the wave object removes itself. The tests build waves by
 * hand, advance game time, then look at the static enemy list or at the pool. Pooled enemies and
 * shuriken blades are followed through the pool, where a later wave can pick them up again.
 */
#include "levels/wave.h"

#include <gtest/gtest.h>

#include "combat/enemy_fixture.h"
#include "levels/shuriken_wave.h"
#include "combat/projectile.h"
#include "platform/core/objects.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

class WaveTest : public EnemyTest {
 protected:
  // A wave object with a straight two-point path as its children.
  Wave* MakeWave(SceneObject* enemy, int count, float speed, float timeBetween) {
    SceneObject* o = Make("Wave_One");
    Wave* w = o->AddComponent<Wave>();
    w->enemy = enemy;
    w->count = count;
    w->speed = speed;
    w->timeBetween = timeBetween;
    for (Vector3 p : {Vector3{0, 10, 0}, Vector3{0, -10, 0}}) {
      SceneObject* point = o->CreateChild("Point");
      point->transform()->SetPosition(p);
      w->pathPoints.push_back(point);
    }
    return w;
  }
};

TEST_F(WaveTest, SendsCountEnemiesTimeBetweenApartThenRemovesItself) {
  Wave* w = MakeWave(EnemyTemplate("Enemy_2Angle"), 5, 1, 0.8f);
  Ref<SceneObject> waveObject = w->gameObject();
  std::vector<float> sentAt;
  // Stepping frame by frame gives each enemy the time at which the list grew. The run is long
  // enough for a sixth enemy to show up if one were sent.
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Frames(1);
    while (sentAt.size() < EnemyWeaveCtrl::_enemyList.size()) sentAt.push_back(Time::time());
  }
  ASSERT_EQ(sentAt.size(), 5u);
  // Five enemies have four gaps between them: 4 * 0.8 = 3.2 s.
  EXPECT_NEAR(sentAt[4] - sentAt[0], 3.2f, 0.04f);
  EXPECT_FALSE(waveObject);
  for (const auto& e : EnemyWeaveCtrl::_enemyList) {
    ASSERT_TRUE(e);
    const auto* f = e->GetComponent<FollowThePath>();
    EXPECT_FALSE(f->rotationByPath);
    EXPECT_FALSE(f->loop);
    EXPECT_FLOAT_EQ(f->speed, 1);
    EXPECT_TRUE(e->activeSelf());
  }
}

TEST_F(WaveTest, ACountOfMinusOneSendsNothing) {
  // The count is below zero, so the wave has nothing to send and still has to remove itself.
  Ref<SceneObject> waveObject = MakeWave(EnemyTemplate("Enemy_2Angle"), -1, 1, 0.8f)->gameObject();
  Frames(2);
  EXPECT_TRUE(EnemyWeaveCtrl::_enemyList.empty());
  EXPECT_FALSE(waveObject);
}

TEST_F(WaveTest, ALoopingWaveStaysAndATestModeWaveSendsAgainAfterThreeSeconds) {
  SceneObject* tmpl = EnemyTemplate("Enemy_5Loop");
  Wave* looping = MakeWave(tmpl, 1, 1, 0.5f);
  looping->Loop = true;
  Wave* test = MakeWave(tmpl, 2, 1, 0.5f);
  test->testMode = true;
  app.Advance(1.2f);
  // One enemy from the looping wave and two from the test-mode wave, sent 0.5 s apart.
  EXPECT_EQ(EnemyWeaveCtrl::_enemyList.size(), 3u);
  app.Advance(3.0f);  // 1.0 s sent, 3 s pause: the second round has begun
  // At 4.2 s only the first enemy of the second round is out; its second follows at 4.5 s. The
  // looping wave has added none, as looping concerns the path and not the sending.
  EXPECT_EQ(EnemyWeaveCtrl::_enemyList.size(), 4u);
  EXPECT_TRUE(Ref<SceneObject>(looping->gameObject()));
  EXPECT_TRUE(EnemyWeaveCtrl::_enemyList.front()->GetComponent<FollowThePath>()->loop);
}

TEST_F(WaveTest, PooledDanceEnemiesThatEscapedAreReusedByALaterWave) {
  SceneObject* tmpl = EnemyTemplate("Enemy_Cross", "Enemy", 100, true);
  MakeWave(tmpl, 2, 100, 0.1f);
  app.Advance(1.5f);  // both flew through and were deactivated
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 2);
  // Taken by reference, so the checks after the second wave see the pool as it is then.
  auto& pool = PoolingController::instance->pooledObjectsList;
  ASSERT_EQ(pool.size(), 2u);
  for (const auto& e : pool) EXPECT_FALSE(e->activeSelf());
  // Damaged while inactive, so the 100 expected below can only come from a reset on reuse.
  pool[0]->GetComponent<Enemy>()->health = 3;

  MakeWave(tmpl, 2, 1, 0.1f);
  app.Advance(0.5f);
  // Still two objects: the second wave woke the old ones instead of adding copies.
  EXPECT_EQ(pool.size(), 2u);
  for (const auto& e : pool) {
    EXPECT_TRUE(e->activeSelf());
    EXPECT_EQ(e->GetComponent<Enemy>()->health, 100);
    EXPECT_NEAR(e->transform()->position().y, 10, 0.2f);  // back at the start of the path
  }
}

TEST_F(WaveTest, AShurikenWaveFliesItsBladesWithoutListingThem) {
  SceneObject* blade = scene()->CreateTemplate("Blade");
  blade->AddComponent<Projectile>()->isPooled = true;
  blade->AddComponent<FollowThePath>();
  SceneObject* o = Make("ShurikenWave");
  auto* w = o->AddComponent<ShurikenWave>();
  w->suriken = blade;
  w->count = 3;
  w->speed = 20;
  w->timeBetween = 0.2f;
  w->Loop = true;
  // The path ends where it begins, so a looping blade can go round.
  for (Vector3 p : {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 0, 0}}) {
    SceneObject* point = o->CreateChild("Point");
    point->transform()->SetPosition(p);
    w->pathPoints.push_back(point);
  }
  app.Advance(1.0f);
  EXPECT_TRUE(EnemyWeaveCtrl::_enemyList.empty());
  auto& pool = PoolingController::instance->pooledObjectsList;
  ASSERT_EQ(pool.size(), 3u);
  // Blades stay active because the wave loops, and the wave object stays for the same reason.
  for (const auto& b : pool) EXPECT_TRUE(b->activeSelf());
  EXPECT_TRUE(Ref<SceneObject>(o));
}

}  // namespace
}  // namespace ng::test
