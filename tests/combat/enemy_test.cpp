/*
 * Checks an enemy's life: damage and its health bar, the kill with its counters, score, sounds,
 * effect and coin, the shot it fires, and what reuse from the pool restores. Tests copy a
 * template, hit the copy directly, and read the static counters, the pool list and the bar. A kill
 * updates the counters at once, while an unpooled body and its bar go only when a frame runs, so a
 * frame is advanced before looking for them. Where chance decides, counts are checked against wide
 * bounds.
 */
#include "combat/enemy.h"

#include <gtest/gtest.h>

#include "combat/enemy_homing_projectile.h"
#include "combat/projectile.h"
#include "combat/scattering_projectiles_creator.h"
#include "combat/enemy_fixture.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

// The gate count rises in both modes; the run count rises, and is the one displayed, in Endless.
struct KillTextCase {
  GameType mode;
  const char* text;  // after one kill with 4 gate kills and 9 run kills before
};

class EnemyKillTest : public EnemyTest, public ::testing::WithParamInterface<KillTextCase> {};

TEST_P(EnemyKillTest, FourHitsOfThirtyKillAHundredAndCountTheKill) {
  gc->gameType = GetParam().mode;
  EnemyWeaveCtrl::PlayerKillCount = 4;
  EnemyWeaveCtrl::killInEndless = 9;
  Enemy* e = Spawn(EnemyTemplate("Enemy_2Angle"));
  EXPECT_FLOAT_EQ(Bar(*e)->value(), 1.0f);
  const float expected[] = {0.7f, 0.4f, 0.1f};
  for (float v : expected) {
    e->GetDamage(30);
    EXPECT_NEAR(Bar(*e)->value(), v, 1e-5f);
  }
  EXPECT_EQ(EnemyWeaveCtrl::PlayerKillCount, 4);
  // A Ref turns false once its object is destroyed, which a plain pointer could not show.
  Ref<SceneObject> body = e->gameObject();
  Ref<SceneObject> bar = e->hpBar;
  e->GetDamage(30);
  EXPECT_EQ(EnemyWeaveCtrl::PlayerKillCount, 5);
  EXPECT_EQ(EnemyWeaveCtrl::killInEndless, GetParam().mode == GameType::Endless ? 10 : 9);
  EXPECT_EQ(killText->text, GetParam().text);
  Frames(1);
  EXPECT_FALSE(body);
  EXPECT_FALSE(bar);
}

INSTANTIATE_TEST_SUITE_P(Modes, EnemyKillTest,
                         ::testing::Values(KillTextCase{GameType::Normal, "Kill:5"},
                                           KillTextCase{GameType::Endless, "Kill:10"}));

TEST_F(EnemyTest, ASecondCallAfterTheKillingHitCountsAgain) {
  Enemy* e = Spawn(EnemyTemplate("Enemy_3Angle", "Enemy", 20));
  LogCapture log;
  // No frame runs between the hits, so the body is still there for the second, which counts a kill
  // and pays the reward of 10 again.
  e->GetDamage(50);
  e->GetDamage(50);
  EXPECT_EQ(EnemyWeaveCtrl::PlayerKillCount, 2);
  EXPECT_EQ(gc->score, 20);
  EXPECT_TRUE(log.Contains("Enemy == Enemy_3Angle(Clone) PlayerKillCount == 2"));
}

TEST_F(EnemyTest, OnlyEnemyTagsCountAsKills) {
  Enemy* e = Spawn(EnemyTemplate("Drone", "Untagged", 10));
  e->GetDamage(10);
  EXPECT_EQ(EnemyWeaveCtrl::PlayerKillCount, 0);
  EXPECT_EQ(gc->score, 10);
}

TEST_F(EnemyTest, TheBarShowsForOneSecondAfterEachHit) {
  Enemy* e = Spawn(EnemyTemplate("Enemy_4Darts"));
  ASSERT_TRUE(e->hpBar);
  EXPECT_EQ(e->hpBar->name(), "Enemy_4Darts(Clone)");
  EXPECT_EQ(e->hpBar->parent(), hpCanvas);
  EXPECT_FALSE(e->hpBar->activeSelf());
  e->GetDamage(1);
  EXPECT_TRUE(e->hpBar->activeSelf());
  // The second hit comes at 0.6, so the bar is still up at 1.2 and gone at 1.7, which is 1.1
  // seconds after that hit.
  app.Advance(0.6f);
  e->GetDamage(1);  // restarts the second
  app.Advance(0.6f);
  EXPECT_TRUE(e->hpBar->activeSelf());
  app.Advance(0.5f);
  EXPECT_FALSE(e->hpBar->activeSelf());
}

TEST_F(EnemyTest, TheBarFollowsTheEnemyHalfAUnitAbove) {
  Enemy* e = Spawn(EnemyTemplate("Enemy_5Loop"), {1, 2, 0});
  // The bar hangs under the canvas, so it does not inherit the enemy's position; it is moved as
  // frames run.
  Frames(2);
  Vector3 p = e->hpBar->transform()->position();
  EXPECT_NEAR(p.x, 1, 1e-4f);
  EXPECT_NEAR(p.y, 2.5f, 1e-4f);
}

TEST_F(EnemyTest, APooledEnemyStartsOverWithItsCreationHealthAndAFreshBar) {
  SceneObject* tmpl = EnemyTemplate("Enemy_Cross", "Enemy", 100, true);
  SceneObject* copy = PoolingController::instance->GetPoolingObject(tmpl);
  tmpl->GetComponent<Enemy>()->health = 500;  // a later gate's value reaches only new copies
  copy->SetActive(true);
  Enemy* e = copy->GetComponent<Enemy>();
  // Listed by hand, so that the kill has an entry to take out.
  EnemyWeaveCtrl::_enemyList.push_back(copy);
  Ref<SceneObject> oldBar = e->hpBar;
  e->GetDamage(100);
  EXPECT_FALSE(copy->activeSelf());
  EXPECT_TRUE(EnemyWeaveCtrl::_enemyList.empty());
  Frames(1);
  EXPECT_FALSE(oldBar);
  // The pooled body was only switched off, so enabling it again must refill its health and make a
  // new bar, the old one being destroyed.
  copy->SetActive(true);
  EXPECT_EQ(e->health, 100);
  ASSERT_TRUE(e->hpBar);
  EXPECT_FLOAT_EQ(Bar(*e)->value(), 1.0f);
}

TEST_F(EnemyTest, ARayDamagesAtMostOncePerFrequencyButShowsTheBarEveryFrame) {
  Enemy* e = Spawn(EnemyTemplate("Enemy_CircleLoop", "Enemy", 100));
  SceneObject* spark = scene()->CreateTemplate("Spark");
  auto* sparkEffect = spark->AddComponent<VisualEffect>();
  sparkEffect->isPooled = true;
  // Five seconds outlast the one second loop, so the spark is still shown at the end.
  sparkEffect->destructionTime = 5;
  e->hitRayEffect = spark;
  SceneObject* ray = Make("Ray");
  int hits = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    const int before = e->health;
    e->GetIndestructibleDamage(0.5f, 10, ray);
    // At one hit per half second, 60 frames allow two: 100 falls to 80, hence the bar at 0.8,
    // while the sound plays on all 60 calls.
    hits += before != e->health;
    EXPECT_TRUE(e->hpBar->activeSelf());
  }
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(Played(), std::vector<std::string>(60, "light"));
  EXPECT_NEAR(Bar(*e)->value(), 0.8f, 1e-5f);
  // The enemy itself is not pooled, so the spark is the first entry.
  SceneObject* shown = PoolingController::instance->pooledObjectsList.front().get();
  EXPECT_EQ(shown->parent(), e->gameObject());
  EXPECT_TRUE(shown->activeSelf());
}

TEST_F(EnemyTest, AKillingRayWithoutAWeaponStillCountsAndDestroys) {
  Enemy* e = Spawn(EnemyTemplate("Enemy_2Angle", "EnemyCrash", 5));
  Ref<SceneObject> body = e->gameObject();
  Frames(1);
  e->GetIndestructibleDamage(0.5f, 10, nullptr);
  EXPECT_EQ(EnemyWeaveCtrl::PlayerKillCount, 1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"ehurt", "explosion"}));
  Frames(1);
  EXPECT_FALSE(body);
}

TEST_F(EnemyTest, APooledEffectTakesTheEnemyGlowSevenTimesInTen) {
  // The test sets no coin template, and the pool's first entry has to be the effect, so no coin
  // may drop.
  gc->chanceForCoin = 0;
  LogCapture quiet;
  int tinted = 0;
  bool used = false;  // the effect has been shown before
  Color last{};
  for (int i = 0; i < 40; ++i) {
    // Each round has its own red value, so a colour left from an earlier round cannot pass for
    // this one's.
    const Color glow{0.01f * static_cast<float>(i + 1), 0.5f, 0.25f, 1};
    Enemy* e = Spawn(EnemyTemplate("Enemy_2Angle", "EnemyCrash", 1, false, glow), {2, 3, 0});
    quiet.Clear();
    e->GetDamage(1);
    SceneObject* effect = PoolingController::instance->pooledObjectsList.front().get();
    ASSERT_TRUE(effect->activeSelf());
    EXPECT_EQ(effect->transform()->position(), (Vector3{2, 3, 0}));
    const Color body = effect->GetComponent<MeshRenderer>()->material().GetColor("_TintColor");
    const Color fragment =
        effect->Find("Fragment-Triangle")->GetComponent<MeshRenderer>()->material().GetColor("_TintColor");
    EXPECT_EQ(body, fragment);
    if (quiet.Contains("--- --- new")) {
      EXPECT_EQ(body, glow);
      ++tinted;
    } else if (used) {
      // Untinted, the reused effect keeps its previous colour; on its very first use there is none
      // to compare.
      EXPECT_EQ(body, last);
    }
    used = true;
    last = body;
    // Switched off so that the pool hands out this same copy next round.
    effect->SetActive(false);
    Frames(1);
  }
  // Seven in ten of 40 is 28; the strict bounds accept 21 to 37.
  EXPECT_GT(tinted, 20);
  EXPECT_LT(tinted, 38);
}

struct FreshEffectCase {
  const char* tag;
  bool tinted;
};

class EnemyFreshEffectTest : public EnemyTest, public ::testing::WithParamInterface<FreshEffectCase> {};

TEST_P(EnemyFreshEffectTest, AFreshEffectIsTintedOnlyForDanceEnemies) {
  SceneObject* tmpl = EnemyTemplate("Enemy_3Angle", GetParam().tag, 1, false, Color::green());
  // Replaces the fixture's pooled effect in slot 1. This one is unpooled, so it is found by name
  // below and not through the pool.
  tmpl->GetComponent<Enemy>()->destructionVFX[1] = EffectTemplate("Burst", false);
  Enemy* e = Spawn(tmpl, {-1, 4, 0});
  e->GetDamage(1);
  SceneObject* effect = FindObject("Burst(Clone)");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->transform()->position(), (Vector3{-1, 4, 0}));
  const Material& m = effect->GetComponent<MeshRenderer>()->material();
  const bool tinted = m.HasProperty("_TintColor") && m.GetColor("_TintColor") == Color::green();
  EXPECT_EQ(tinted, GetParam().tinted);
}

INSTANTIATE_TEST_SUITE_P(Tags, EnemyFreshEffectTest,
                         ::testing::Values(FreshEffectCase{"Enemy", true}, FreshEffectCase{"EnemyCrash", false}));

TEST_F(EnemyTest, CoinsDropByTheModesChance) {
  SceneObject* coin = scene()->CreateTemplate("Coin");
  coin->SetTag("Coin");
  coin->AddComponent<Coin>()->isPooled = true;
  gc->coinTemplate = coin;
  SceneObject* tmpl = EnemyTemplate("Enemy_2Angle", "EnemyCrash", 1);
  LogCapture quiet;
  // Makes 500 kills at the given percentage and counts the coins, then switches them off and runs
  // a frame to remove the dead enemies, so the next call starts from none.
  auto dropped = [&](int chance) {
    gc->chanceForCoin = chance;
    for (int i = 0; i < 500; ++i) Spawn(tmpl)->GetDamage(1);
    const int n = static_cast<int>(FindGameObjectsWithTag("Coin").size());
    for (SceneObject* c : FindGameObjectsWithTag("Coin")) c->SetActive(false);
    Frames(1);
    return n;
  };
  EXPECT_EQ(dropped(0), 0);  // Endless
  // 20 in 100 of 500 kills gives about 100 coins; 71 to 129 pass.
  const int normal = dropped(20);
  EXPECT_GT(normal, 70);
  EXPECT_LT(normal, 130);
}

TEST_F(EnemyTest, ANormalBattleEndClearsTheFieldButAnEndlessRunWithCountsDoesNot) {
  Ref<SceneObject> a = Spawn(EnemyTemplate("Enemy_2Angle"))->gameObject();
  Frames(1);
  gc->gameIsActive = false;
  // With this count at 1 the enemy stays on the field after the battle ends; back at zero, the
  // next frames clear it.
  EnemyWeaveCtrl::DestroyCountEndless = 1;
  Frames(2);
  EXPECT_TRUE(a);
  EnemyWeaveCtrl::DestroyCountEndless = 0;
  LogCapture log;
  Frames(2);
  EXPECT_FALSE(a);
  EXPECT_TRUE(log.Contains("---SelfClear---"));
}

class EnemyProjectileDamageTest : public EnemyTest, public ::testing::WithParamInterface<ProjectileType> {};

TEST_P(EnemyProjectileDamageTest, SetProjectileDamageReachesTheShotOfEachKind) {
  SceneObject* shot = scene()->CreateTemplate("Shot");
  Projectile* damaged = nullptr;
  switch (GetParam()) {
    case ProjectileType::Enemy_Straight_P:
      damaged = shot->AddComponent<Projectile>();
      break;
    case ProjectileType::Enemy_Homing_P:
      damaged = shot->AddComponent<EnemyHomingProjectile>();
      break;
    case ProjectileType::Enemy_Scattering_P: {
      SceneObject* ringShot = scene()->CreateTemplate("RingShot");
      damaged = ringShot->AddComponent<Projectile>();
      // The damage has to pass through the creator to the shot it fires.
      shot->AddComponent<ScatteringProjectilesCreator>()->projectile = ringShot;
      break;
    }
  }
  Enemy* tmpl = EnemyTemplate("Enemy_2Angle")->GetComponent<Enemy>();
  tmpl->Projectile = shot;
  tmpl->projectileType = GetParam();
  tmpl->SetProjectileDamage(35);
  EXPECT_EQ(damaged->damage, 35);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyProjectileDamageTest,
                         ::testing::Values(ProjectileType::Enemy_Straight_P, ProjectileType::Enemy_Homing_P,
                                           ProjectileType::Enemy_Scattering_P));

TEST_F(EnemyTest, AnEnemyFiresOneShotPerActivationWithinItsDelay) {
  SceneObject* shot = scene()->CreateTemplate("EnemyShot");
  shot->AddComponent<Projectile>()->isPooled = true;
  SceneObject* tmpl = EnemyTemplate("Enemy_2Angle", "Enemy", 10, true);
  Enemy* te = tmpl->GetComponent<Enemy>();
  te->Projectile = shot;
  te->shotChance = 100;
  te->shotTimeMin = 0.5f;
  te->shotTimeMax = 1.0f;
  SceneObject* copy = PoolingController::instance->GetPoolingObject(tmpl);
  copy->transform()->SetPosition({3, 5, 0});
  copy->SetActive(true);
  auto shots = [&] {
    int n = 0;
    // The pool also holds the enemy, so shots are told apart by name.
    for (const auto& o : PoolingController::instance->pooledObjectsList)
      n += o && o->name() == "EnemyShot(Clone)" && o->activeSelf();
    return n;
  };
  // 0.45 is short of the earliest shot and 1.05 past the latest; two more seconds show that no
  // second one follows.
  app.Advance(0.45f);
  EXPECT_EQ(shots(), 0);
  app.Advance(0.6f);
  EXPECT_EQ(shots(), 1);
  app.Advance(2.0f);
  EXPECT_EQ(shots(), 1);
  SceneObject* fired = nullptr;
  for (const auto& o : PoolingController::instance->pooledObjectsList)
    if (o && o->name() == "EnemyShot(Clone)") fired = o.get();
  // The shot has no mover, so it still lies where the enemy fired it.
  EXPECT_EQ(fired->transform()->position(), (Vector3{3, 5, 0}));
}

}  // namespace
}  // namespace ng::test
