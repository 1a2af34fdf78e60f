/*
 * Checks what a shot does when it meets an enemy or the craft, when the battle stops, and when it
 * returns to its weapon or ends in an explosion. Each test builds a template, puts a copy into the
 * scene and runs frames so that physics delivers the contacts, then reads health and whether the
 * shot still exists. A pooled shot ends by being deactivated, an unpooled one by being destroyed,
 * so tests that cover both hold the shot in a Ref, which turns false on destruction.
 */
#include "combat/projectile.h"

#include <vector>

#include "combat/boomer_suriken.h"
#include "combat/bullets_follow.h"
#include "combat/combat_fixture.h"
#include "combat/direct_moving.h"
#include "combat/enemy_homing_projectile.h"
#include "combat/rocket.h"
#include "combat/weapon_shooting.h"
#include "platform/time/tween.h"

namespace ng::test {
namespace {

class ProjectileTest : public CombatTest {
 protected:
  int Health(SceneObject* enemy) { return enemy->GetComponent<Enemy>()->health; }
};

// Each enemy goes from 100 to 70. A shot counted twice by the same enemy would leave 40.
TEST_F(ProjectileTest, PassThroughShotDamagesEveryEnemyOnItsWayOnce) {
  SceneObject* a = SpawnEnemy("Enemy", {0, 1, 0});
  SceneObject* b = SpawnEnemy("Enemy", {0, 2, 0});
  SceneObject* c = SpawnEnemy("EnemyCrash", {0, 3, 0});
  SceneObject* laser = ShotTemplate("Player_Short_Lazer", 30, false);
  laser->AddComponent<DirectMoving>()->speed = 10;
  SceneObject* shot = Fire(laser, {0, 0, 0});
  Frames(40);
  EXPECT_EQ(Health(a), 70);
  EXPECT_EQ(Health(b), 70);
  EXPECT_EQ(Health(c), 70);
  EXPECT_TRUE(shot->activeSelf());
}

// The first enemy takes one hit from the pooled shot and one from the unpooled shot, 100 - 30 - 30
// = 40. The second stays at 100 because neither shot gets past the first.
TEST_F(ProjectileTest, StoppingShotEndsAtItsFirstHit) {
  SceneObject* a = SpawnEnemy("Enemy", {0, 1, 0});
  SceneObject* b = SpawnEnemy("Enemy", {0, 2, 0});
  for (bool pooled : {true, false}) {
    SceneObject* laser = ShotTemplate(pooled ? "Player_Short_Lazer" : "Player_Follow_Lazer", 30, true, pooled);
    laser->AddComponent<DirectMoving>()->speed = 10;
    Ref<SceneObject> shot = Fire(laser, {0, 0, 0});
    Frames(40);
    if (pooled) {
      ASSERT_TRUE(shot);
      EXPECT_FALSE(shot->activeSelf());
    } else {
      EXPECT_FALSE(shot);
    }
  }
  EXPECT_EQ(Health(a), 40);
  EXPECT_EQ(Health(b), 100);
}

// The limit is y = 8: at 8.0 and above the enemy keeps its 100, at 7.9 it drops to 70. The shot
// ends in all three cases.
struct CrashHeightCase {
  float y;
  int healthAfter;
};

class CrashHeightTest : public ProjectileTest, public ::testing::WithParamInterface<CrashHeightCase> {};

TEST_P(CrashHeightTest, CrashEnemyAboveTheScreenTakesNoDamageButStopsTheShot) {
  SceneObject* crash = SpawnEnemy("EnemyCrash", {0, GetParam().y, 0});
  // Placed right on the enemy, so contact does not depend on any movement.
  SceneObject* shot = Fire(ShotTemplate("Player_Short_Lazer", 30, true), {0, GetParam().y, 0});
  Frames(2);
  EXPECT_EQ(Health(crash), GetParam().healthAfter);
  EXPECT_FALSE(shot->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Heights, CrashHeightTest,
                         ::testing::Values(CrashHeightCase{8.5f, 100}, CrashHeightCase{8.0f, 100},
                                           CrashHeightCase{7.9f, 70}));

struct SquashCase {
  const char* tag;
  // Fraction of the enemy's own scale reached at the tightest point of the squash: 1.5 * 0.6 = 0.9
  // for "Enemy" and 1.5 * 0.5 = 0.75 for "EnemyCrash".
  float factor;
};

class SquashTest : public ProjectileTest, public ::testing::WithParamInterface<SquashCase> {};

TEST_P(SquashTest, TwoQuickHitsDamageTwiceSquashOnceAndRestoreTheScale) {
  SceneObject* enemy = SpawnEnemy(GetParam().tag, {0, 0, 0});
  const Vector3 scale{1.5f, 1.5f, 1.5f};
  enemy->transform()->SetLocalScale(scale);
  SceneObject* laser = ShotTemplate("Player_Short_Lazer", 10, true);
  Fire(laser, {0, 0, 0});
  Frames(2);
  // The enemy is still in its squash when the second shot arrives. That shot must still take its
  // 10 health, 100 - 10 - 10 = 80, without starting another squash.
  EXPECT_TRUE(enemy->GetComponent<Enemy>()->isHurt);
  Fire(laser, {0, 0, 0});  // 0.03 s after the first hit
  float smallest = scale.x;
  // Samples the scale after each frame, since the low point falls somewhere inside the animation;
  // by the end the original scale must be back exactly.
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    smallest = std::min(smallest, enemy->transform()->localScale().x);
  }
  EXPECT_EQ(Health(enemy), 80);
  EXPECT_NEAR(smallest, scale.x * GetParam().factor, 1e-4);  // a second squash would go lower
  EXPECT_EQ(enemy->transform()->localScale(), scale);
  EXPECT_FALSE(enemy->GetComponent<Enemy>()->isHurt);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SquashTest, ::testing::Values(SquashCase{"Enemy", 0.6f}, SquashCase{"EnemyCrash", 0.5f}));

TEST_F(ProjectileTest, EnemyShotHitsTheCraftAndNothingElse) {
  SceneObject* craft = Make("Craft");
  craft->SetTag("Player");
  auto* player = craft->AddComponent<Player>();
  craft->AddComponent<CircleCollider2D>();
  SceneObject* enemy = SpawnEnemy("Enemy", {3, 0, 0});
  SceneObject* bulletTemplate = ShotTemplate("Enemy_Straight_P", 1, true);
  bulletTemplate->GetComponent<Projectile>()->enemyBullet = true;

  // Each shot starts on a target of its own side: the enemy bullet on the enemy, the player's shot
  // on the craft. Neither may do damage or end.
  SceneObject* passing = Fire(bulletTemplate, {3, 0, 0});
  SceneObject* friendly = Fire(ShotTemplate("Player_Short_Lazer", 1, true), {0, 0, 0});
  Frames(2);
  EXPECT_TRUE(passing->activeSelf());
  EXPECT_EQ(Health(enemy), 100);
  EXPECT_TRUE(friendly->activeSelf());
  EXPECT_EQ(player->health, 3);

  // Moves the same bullet onto the craft, which shows that it was able to hit all along: health
  // goes from 3 to 2 and the bullet ends.
  passing->transform()->SetPosition({0, 0, 0});
  Frames(2);
  EXPECT_FALSE(passing->activeSelf());
  EXPECT_EQ(player->health, 2);
}

TEST_F(ProjectileTest, ShotsEndOnThePhysicsStepAfterTheBattleStops) {
  // Nothing is placed for either shot to hit, so the stopped battle is what ends them: the pooled
  // one goes inactive and the other is destroyed.
  SceneObject* pooled = Fire(ShotTemplate("Player_Short_Lazer", 1, false), {0, -5, 0});
  Ref<SceneObject> fresh = Instantiate(ShotTemplate("Swirling", 1, false, false));
  Frames(3);
  ASSERT_TRUE(pooled->activeSelf());
  game->gameIsActive = false;
  Frames(2);
  EXPECT_FALSE(pooled->activeSelf());
  EXPECT_FALSE(fresh);
}

// A shuriken ends when it is on its way back and at or below its muzzle. Being below it on the way
// out (first case) or coming back but still 2 above it (second case) is not enough.
struct ShurikenReturnCase {
  bool isBack;
  float aboveMuzzle;  // the shot's y minus the muzzle's
  bool pooled;
  bool ends;
};

class ShurikenReturnTest : public ProjectileTest, public ::testing::WithParamInterface<ShurikenReturnCase> {};

TEST_P(ShurikenReturnTest, ShurikenEndsOnceBackDownAtItsMuzzleAndFreesItsWeapon) {
  const ShurikenReturnCase& k = GetParam();
  SceneObject* weapon = Make("Weapon");
  auto* shooting = weapon->AddComponent<WeaponShooting>();
  SceneObject* muzzle = weapon->CreateChild("CentralGun");
  muzzle->transform()->SetPosition({1, -3, 0});
  SceneObject* t = ShotTemplate("Player_Shuriken", 5, false, k.pooled);
  t->AddComponent<DirectMoving>();
  t->AddComponent<BoomerSuriken>();
  Ref<SceneObject> shot = Fire(t, {1, -3, 0});
  shot->GetComponent<BoomerSuriken>()->urmoon = muzzle;
  // Registers the shot with its weapon. The entry must be gone exactly when the shot has ended.
  shooting->_listBoomer.emplace_back(shot.get());
  Frames(1);  // started: on its way out
  // Stops tweens on the shot's transform, which could otherwise move it away from the position set
  // next.
  DOKill(shot->transform());
  shot->transform()->SetPosition({1, -3 + k.aboveMuzzle, 0});
  shot->GetComponent<DirectMoving>()->isBack = k.isBack;
  Frames(2);  // at least one physics step
  // A pooled shot must still exist but be inactive; an unpooled one must be gone, and the Ref
  // shows that without touching a destroyed object.
  const bool ended = k.pooled ? shot && !shot->activeSelf() : !shot;
  EXPECT_EQ(ended, k.ends);
  EXPECT_EQ(shooting->_listBoomer.empty(), k.ends);
}

INSTANTIATE_TEST_SUITE_P(Returns, ShurikenReturnTest,
                         ::testing::Values(ShurikenReturnCase{false, -1, true, false},
                                           ShurikenReturnCase{true, 2, true, false},
                                           ShurikenReturnCase{true, 0, true, true},
                                           ShurikenReturnCase{true, -0.5f, false, true}));

TEST_F(ProjectileTest, HomingShotsAndIceLeaveTheirBoomUnturnedWhereTheyEnd) {
  SceneObject* boom = scene()->CreateTemplate("Boom");
  auto booms = [&] {
    std::vector<SceneObject*> found;
    // Looks only at root objects, so the explosions have to be made without a parent. The second
    // test of positions below also relies on roots being listed in order of making.
    for (int i = 0; i < scene()->rootCount(); ++i)
      if (scene()->GetRoot(i)->name() == "Boom(Clone)") found.push_back(scene()->GetRoot(i));
    return found;
  };
  SpawnEnemy("Enemy", {2, 1, 0});
  SceneObject* homing = ShotTemplate("Player_Follow_Lazer", 10, true);
  homing->AddComponent<BulletsFollow>()->Boom = boom;
  SceneObject* shot = Fire(homing, {2, 1, 0});
  // Turned by 30 degrees so that a boom copying the shot's rotation would fail the identity check.
  shot->transform()->SetEulerAngles({0, 0, 30});
  Frames(2);
  ASSERT_FALSE(shot->activeSelf());
  std::vector<SceneObject*> made = booms();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->transform()->position(), Vector3(2, 1, 0));
  EXPECT_EQ(made[0]->transform()->rotation(), Quaternion::identity());

  SceneObject* iceTemplate = scene()->CreateTemplate("Snowflake");
  // The ice ends by its 0.1 s timer and not by a hit, and must leave a boom all the same.
  iceTemplate->AddComponent<destroyMe>()->deathtimer = 0.1f;
  iceTemplate->AddComponent<BulletsFollow>()->Boom = boom;
  Ref<SceneObject> ice = Instantiate(iceTemplate, Vector3{2.5f, 1, 0}, Quaternion::Euler(0, 0, 45));
  Frames(10);
  ASSERT_FALSE(ice);
  made = booms();
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[1]->transform()->position(), Vector3(2.5f, 1, 0));
  EXPECT_EQ(made[1]->transform()->rotation(), Quaternion::identity());
}

TEST_F(ProjectileTest, AimedEnemyShotTurnsTowardsTheCraftOnEveryActivation) {
  SceneObject* craft = Make("Craft");
  craft->AddComponent<Player>();
  SceneObject* t = scene()->CreateTemplate("Enemy_Homing_P");
  t->AddComponent<EnemyHomingProjectile>()->isPooled = true;
  SceneObject* shot = Fire(t, {3, 4, 0});
  // The craft is at the origin, so the direction from (3, 4) is (-3, -4) / 5 = (-0.6, -0.8).
  EXPECT_NEAR(Vector3::Distance(shot->transform()->up(), {-0.6f, -0.8f, 0}), 0, 1e-4);

  // Frees the copy so that the next Fire hands it out again. The aim must be worked out anew on
  // activation: from (3, 4) to (3, 0) is straight down.
  shot->SetActive(false);
  craft->transform()->SetPosition({3, 0, 0});
  Fire(t, {3, 4, 0});
  EXPECT_NEAR(Vector3::Distance(shot->transform()->up(), {0, -1, 0}), 0, 1e-4);
}

}  // namespace
}  // namespace ng::test
