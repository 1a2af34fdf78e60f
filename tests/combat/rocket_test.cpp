/*
 * Drives rockets and their snow variant through explosions, fuses, contact and melting. SetUp
 * makes the explosion and snowflake templates, RocketTemplate wires both into a rocket, and Fire
 * sends out a pooled copy that the tests step frame by frame. Results are read from outside the
 * rocket: enemy health and speed, snowflake children on the enemies, and explosion copies at the
 * scene root. A spent rocket only goes inactive, so a test may keep its pointer and look at it
 * again.
 */
#include "combat/rocket.h"

#include "combat/combat_fixture.h"
#include "combat/visual_effect.h"

namespace ng::test {
namespace {

class RocketTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    explosion = scene()->CreateTemplate("Explosion");
    // Five seconds outlast the roughly 1.5 s between the two explosions of the fuse test, so the
    // first is still in the scene when two are counted.
    explosion->AddComponent<VisualEffect>()->destructionTime = 5;
    SceneObject* ice = scene()->CreateTemplate("Snowflake");
    ice->AddComponent<destroyMe>();
    snowflake = ice;
  }

  // A pooled rocket template; names with "SnowSlow" make the snow variant.
  SceneObject* RocketTemplate(std::string name, float range = 1) {
    SceneObject* t = scene()->CreateTemplate(std::move(name));
    auto* r = t->AddComponent<Rocket>();
    r->damage = 40;
    r->attackRange = range;
    r->explosionVFX = explosion;
    r->slowRate = 0.5f;
    r->snowTime = 2;
    // Both variants carry the ice component, so only the object's name decides whether a hit
    // freezes or damages.
    t->AddComponent<IceBlock>()->iceEffect = snowflake;
    t->AddComponent<CircleCollider2D>()->radius = 0.1f;
    t->AddComponent<Rigidbody2D>();
    return t;
  }

  static int Health(SceneObject* enemy) { return enemy->GetComponent<Enemy>()->health; }
  static int IceCount(SceneObject* enemy) {
    int n = 0;
    // Looks at direct children only and matches part of the name, since a copy's name carries a
    // suffix after the template's.
    for (int i = 0; i < enemy->childCount(); ++i)
      if (enemy->GetChild(i)->name().find("Snowflake") != std::string::npos) ++n;
    return n;
  }
  int ExplosionCount() {
    int n = 0;
    // The exact "(Clone)" name leaves out the template, which is called plain "Explosion".
    for (int i = 0; i < scene()->rootCount(); ++i)
      if (scene()->GetRoot(i)->name() == "Explosion(Clone)") ++n;
    return n;
  }

  SceneObject* explosion = nullptr;
  SceneObject* snowflake = nullptr;
};

TEST_F(RocketTest, ExplosionDamagesEveryEnemyWhoseColliderReachesIntoTheRadius) {
  SceneObject* near = SpawnEnemy("Enemy", {0.5f, 0, 0});
  SceneObject* edge = SpawnEnemy("EnemyCrash", {1.25f, 0, 0});  // collider reaches to 0.95
  SceneObject* far = SpawnEnemy("Enemy", {0, -1.35f, 0});       // nearest point at 1.05
  // The rocket's 0.1 collider stays clear of the nearest enemy, whose 0.3 collider starts at x
  // 0.2, so the explosion comes from the direct call below and not from contact.
  SceneObject* rocket = Fire(RocketTemplate("Player_Rocket"), {0, 0, 0});
  Frames(2);
  rocket->GetComponent<Rocket>()->ExplosionDamage(1);
  // Full health of 100 less the template's damage of 40.
  EXPECT_EQ(Health(near), 60);
  EXPECT_EQ(Health(edge), 60);
  EXPECT_EQ(Health(far), 100);
  EXPECT_FALSE(rocket->activeSelf());
  ASSERT_EQ(ExplosionCount(), 1);
}

struct FuseCase {
  const char* name;
  float fuse;
};

class RocketFuseTest : public RocketTest, public ::testing::WithParamInterface<FuseCase> {};

TEST_P(RocketFuseTest, RocketThatTouchesNothingExplodesWhenItsFuseRunsOut) {
  SceneObject* tmpl = RocketTemplate(GetParam().name);
  auto* r = tmpl->GetComponent<Rocket>();
  r->startingSpeed = 1;
  r->acceleration = 4;
  r->maxSpeed = 3;
  SceneObject* rocket = Fire(tmpl, {0, -6, 0});
  // 1.4 s is 84 frames and 0.8 s is 48, so the rocket must still fly at frame 81 or 45 and be gone
  // by frame 87 or 51.
  const int frames = static_cast<int>(GetParam().fuse * 60);
  Frames(frames - 3);
  EXPECT_TRUE(rocket->activeSelf());
  EXPECT_EQ(ExplosionCount(), 0);
  // From 1 at 4 per second squared the speed reaches 3 after 0.5 s, well before either fuse ends.
  // The last step may carry it past the limit by one frame's gain, 4/60.
  EXPECT_GE(rocket->GetComponent<Rocket>()->speed, 3);
  EXPECT_LT(rocket->GetComponent<Rocket>()->speed, 3 + 4.0f / 60 + 1e-4f);
  Frames(6);
  EXPECT_FALSE(rocket->activeSelf());
  EXPECT_EQ(ExplosionCount(), 1);

  // Used again, it starts slow and lights a new fuse.
  Fire(tmpl, {0, -6, 0});
  // Read through the old pointer on purpose: a speed of 1 here shows that the pool sent out the
  // same copy and that its speed was set back from about 3.
  EXPECT_FLOAT_EQ(rocket->GetComponent<Rocket>()->speed, 1);
  Frames(frames + 3);
  EXPECT_FALSE(rocket->activeSelf());
  EXPECT_EQ(ExplosionCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RocketFuseTest,
                         ::testing::Values(FuseCase{"Player_Rocket", 1.4f}, FuseCase{"Player_SnowSlow", 0.8f}));

TEST_F(RocketTest, RocketExplodesOnTouchingAnEnemy) {
  SceneObject* target = SpawnEnemy("EnemyCrash", {0, 1, 0});
  // The rocket meets the target near y 0.6. From there the bystander's centre is about 1.03 away
  // and its collider edge about 0.73, inside the range of 1, so it is hurt without being touched.
  SceneObject* bystander = SpawnEnemy("Enemy", {0.5f, 1.5f, 0});
  SceneObject* tmpl = RocketTemplate("Player_Rocket", 1);
  tmpl->GetComponent<Rocket>()->startingSpeed = 6;
  SceneObject* rocket = Fire(tmpl, {0, 0, 0});
  Frames(12);
  EXPECT_FALSE(rocket->activeSelf());
  EXPECT_EQ(Health(target), 60);
  EXPECT_EQ(Health(bystander), 60);
  EXPECT_EQ(ExplosionCount(), 1);
}

struct SnowCase {
  // Starting from speed 4 at a slow rate of 0.5, one hit gives 2 and melting gives 4 back. Two
  // hits give 1, and a single doubling on melting gives only 2.
  int hits;
  float slowed, melted;
};

class SnowTest : public RocketTest, public ::testing::WithParamInterface<SnowCase> {};

TEST_P(SnowTest, SnowSlowsIcesAndMeltingDoublesTheSpeedOnce) {
  SceneObject* tmpl = RocketTemplate("Player_SnowSlow", 2);
  std::vector<SceneObject*> dancers;
  for (float x : {-1.0f, 0.0f, 1.0f}) {
    dancers.push_back(SpawnEnemy("Enemy", {x, 0, 0}));
    dancers.back()->GetComponent<FollowThePath>()->speed = 4;
  }
  SceneObject* crash = SpawnEnemy("EnemyCrash", {0, 1, 0});
  // A crash enemy's speed lives in its body's velocity, not in a path follower, so both ways of
  // slowing are covered.
  crash->GetComponent<Rigidbody2D>()->SetVelocity({0, -4});
  for (int i = 0; i < GetParam().hits; ++i) {
    SceneObject* rocket = Fire(tmpl, {0, 0.3f, 0});  // touches the middle dancer
    Frames(2);
    ASSERT_FALSE(rocket->activeSelf());
  }
  for (SceneObject* d : dancers) {
    // One snowflake even after two hits: the second hit slows again but adds no more ice.
    EXPECT_EQ(IceCount(d), 1);
    EXPECT_FLOAT_EQ(d->GetComponent<FollowThePath>()->speed, GetParam().slowed);
    // Snow takes no health from enemies on the screen.
    EXPECT_EQ(Health(d), 100);
  }
  EXPECT_EQ(IceCount(crash), 1);
  EXPECT_FLOAT_EQ(crash->GetComponent<Rigidbody2D>()->velocity().y, -GetParam().slowed);

  Frames(2 * 60 + 2);  // snowTime
  for (SceneObject* d : dancers) {
    EXPECT_EQ(IceCount(d), 0);
    EXPECT_FLOAT_EQ(d->GetComponent<FollowThePath>()->speed, GetParam().melted);
  }
  EXPECT_EQ(IceCount(crash), 0);
  EXPECT_FLOAT_EQ(crash->GetComponent<Rigidbody2D>()->velocity().y, -GetParam().melted);
}

INSTANTIATE_TEST_SUITE_P(Hits, SnowTest, ::testing::Values(SnowCase{1, 2, 4}, SnowCase{2, 1, 2}));

TEST_F(RocketTest, MeltingRestartsStoppedEnemies) {
  SceneObject* tmpl = RocketTemplate("Player_SnowSlow", 2);
  // A rate of 0 stops enemies outright, and doubling 0 on melting would leave them stuck, so fixed
  // restart speeds are expected instead.
  tmpl->GetComponent<Rocket>()->slowRate = 0;
  SceneObject* dancer = SpawnEnemy("Enemy", {-1, 0, 0});
  dancer->GetComponent<FollowThePath>()->speed = 4;
  SceneObject* crash = SpawnEnemy("EnemyCrash", {1, 0, 0});
  crash->GetComponent<Rigidbody2D>()->SetVelocity({0.5f, -4});
  SceneObject* rocket = Fire(tmpl, {0, 0, 0});
  Frames(2);
  rocket->GetComponent<Rocket>()->ExplosionDamage(2);
  EXPECT_FLOAT_EQ(dancer->GetComponent<FollowThePath>()->speed, 0);
  Frames(2 * 60 + 2);
  EXPECT_FLOAT_EQ(dancer->GetComponent<FollowThePath>()->speed, 10);
  // The restart sets the whole velocity: the sideways 0.5 is gone and the fall is 0.2, not the
  // former 4.
  EXPECT_EQ(crash->GetComponent<Rigidbody2D>()->velocity(), (Vector2{0, -0.2f}));
}

TEST_F(RocketTest, SnowDamagesEnemiesStillAboveTheScreen) {
  SceneObject* high = SpawnEnemy("Enemy", {0, 9, 0});
  high->GetComponent<FollowThePath>()->speed = 4;
  SceneObject* rocket = Fire(RocketTemplate("Player_SnowSlow", 2), {0, 8.5f, 0});
  Frames(2);
  rocket->GetComponent<Rocket>()->ExplosionDamage(2);
  // Above the screen the snow rocket acts the other way round: it takes its 40 damage, adds no ice
  // and leaves the speed alone.
  EXPECT_EQ(Health(high), 60);
  EXPECT_EQ(IceCount(high), 0);
  EXPECT_FLOAT_EQ(high->GetComponent<FollowThePath>()->speed, 4);
}

}  // namespace
}  // namespace ng::test
