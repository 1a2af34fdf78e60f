/*
 * Checks how a Player takes hits, dies, comes back to life, blinks and damages the enemies on
 * screen. The fixture builds the craft and a game controller by hand, and the tests then call
 * Player directly or let physics deliver the shots. Results are read from health, the shield's
 * enable count, explosion copies in the scene, recorded sounds and GameController's banner count.
 * That count and the instance pointers are static, so SetUp resets the game statics before it
 * builds anything.
 */
#include "combat/player.h"

#include <memory>
#include <string>
#include <vector>

#include "combat/craft_sounds.h"
#include "combat/enemy.h"
#include "combat/projectile.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "levels/enemy_weave_ctrl.h"
#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

// Counts restarts of the shield effect.
class EnableCounter : public Behaviour {
 public:
  NG_CLONEABLE(EnableCounter)
  int enables = 0;

 protected:
  void OnEnable() override { ++enables; }
};

// A craft with a shield, a body and an explosion template, and a controller
// whose object stays inactive so that its scene wiring does not run.
class PlayerTest : public EngineTest {
 protected:
  void SetUp() override {
    ResetGameStatics();
    SceneObject* flow = Make("GameController");
    // Has to come before AddComponent: a component added to an active object would start its
    // wiring at once. That is also why the instance is assigned by hand below.
    flow->SetActive(false);
    controller = flow->AddComponent<GameController>();
    GameController::instance = controller;
    controller->gameIsActive = true;
    sounds = std::make_unique<CraftSounds>(*scene());

    explosion = scene()->CreateTemplate("Player_Explosion");
    craft = Make("Player");
    craft->transform()->SetPosition({1, -5, 0});
    SceneObject* shieldObject = craft->CreateChild("Shield");
    shield = shieldObject->AddComponent<EnableCounter>();
    body = craft->CreateChild("Plane_NO1")->AddComponent<MeshRenderer>();
    player = craft->AddComponent<Player>();
    player->damageFrequency = 0.5f;
    player->shield = shieldObject;
    player->destructionFX = explosion;
    // The blink test reads the flicker keyword from this object's renderer.
    player->planeNo2 = body->gameObject();
    Frames(1);  // hits need the clock past the initial hold-off of 0
  }

  int Explosions() {
    int n = 0;
    // Matches the name given to instantiated copies, so the template, which lacks the "(Clone)"
    // suffix, is not counted.
    ForEachSceneObject([&](SceneObject& o) { n += o.name() == "Player_Explosion(Clone)"; });
    return n;
  }

  // Also takes the lose routine's complaint that the controller is inactive.
  LogCapture log;
  GameController* controller = nullptr;
  std::unique_ptr<CraftSounds> sounds;
  SceneObject* explosion = nullptr;
  SceneObject* craft = nullptr;
  EnableCounter* shield = nullptr;
  MeshRenderer* body = nullptr;
  Player* player = nullptr;
};

// The hold-off is 0.5 s. The second hit comes at 0.4 s and changes neither health nor shield; the
// third comes at 0.55 s and counts.
TEST_F(PlayerTest, HitsDuringTheHoldOffAreDropped) {
  ASSERT_EQ(Player::instance.get(), player);
  player->GetDamage(1);
  EXPECT_EQ(player->health, 2);
  // Setup leaves the count at 1, from the component being enabled when added, so one accepted hit
  // makes it 2.
  EXPECT_EQ(shield->enables, 2);
  EXPECT_FLOAT_EQ(player->nextDamage, Time::time() + 0.5f);

  app.Advance(0.4f);
  player->GetDamage(1);
  EXPECT_EQ(player->health, 2);
  EXPECT_EQ(shield->enables, 2);

  app.Advance(0.15f);
  player->GetDamage(1);
  EXPECT_EQ(player->health, 1);
  EXPECT_EQ(shield->enables, 3);
}

TEST_F(PlayerTest, AKillingHitEndsTheGateOnce) {
  player->GetDamage(5);
  // Health is not clamped at zero: 3 - 5 = -2.
  EXPECT_EQ(player->health, -2);
  EXPECT_FALSE(craft->activeSelf());
  EXPECT_EQ(GameController::bannerCount, 1);
  EXPECT_EQ(Explosions(), 1);
  EXPECT_EQ(shield->enables, 1);  // no shield flash on the killing hit
  // Take also empties the record, so the later check sees only sounds made by the second call.
  EXPECT_EQ(sounds->Take(), std::vector<std::string>{"pDes"});

  // The level controller failing the gate on a craft already down.
  app.Advance(1.0f);
  player->Destruction();
  EXPECT_EQ(GameController::bannerCount, 1);
  EXPECT_EQ(Explosions(), 1);
  EXPECT_TRUE(sounds->Take().empty());
}

// Both shots overlap the craft from the start: their centres are 0.2 from its own, within the
// radii's sum of 0.7. One counted shot leaves 1 - 2 = -1; a second would leave -3.
TEST_F(PlayerTest, TwoEnemyShotsInOneStepKillOnce) {
  player->damageFrequency = 0;
  player->health = 1;
  craft->SetTag("Player");
  craft->AddComponent<CircleCollider2D>()->radius = 0.5f;
  craft->AddComponent<Rigidbody2D>();
  for (float dx : {-0.2f, 0.2f}) {
    SceneObject* shot = Make("Enemy_Straight_P");
    shot->transform()->SetPosition(craft->transform()->position() + Vector3{dx, 0, 0});
    auto* p = shot->AddComponent<Projectile>();
    p->enemyBullet = true;
    p->damage = 2;
    shot->AddComponent<CircleCollider2D>()->radius = 0.2f;
  }
  Frames(3);
  EXPECT_EQ(player->health, -1);
  EXPECT_FALSE(craft->activeSelf());
  EXPECT_EQ(GameController::bannerCount, 1);
  EXPECT_EQ(Explosions(), 1);
}

// Activation refills health to 3 but leaves nextDamage alone, so a revived craft still ignores
// hits until the old hold-off runs out.
TEST_F(PlayerTest, ReactivationRestoresHealthButNotTheHoldOff) {
  player->GetDamage(3);
  ASSERT_FALSE(craft->activeSelf());
  craft->SetActive(true);
  EXPECT_EQ(player->health, 3);
  player->GetDamage(1);  // still within the killing hit's hold-off
  EXPECT_EQ(player->health, 3);
  app.Advance(0.5f);
  player->GetDamage(1);
  EXPECT_EQ(player->health, 2);
}

TEST_F(PlayerTest, TheHealthIndicatorFollowsEveryAcceptedHitAndActivation) {
  player->healthIndicator = Make("HealthIndicator")->AddComponent<Image>();
  player->damageFrequency = 0;
  const struct {
    int damage;
    const char* shown;
  } hits[] = {{1, "health_2"}, {0, "health_2"}, {1, "health_1"}, {5, "health_0"}};  // the last kills: -4 shows 0
  for (const auto& hit : hits) {
    // Moves the clock on between hits. Even with a frequency of 0, nextDamage equals the time of
    // the last hit, and the next one needs a later time.
    Frames(1);
    player->GetDamage(hit.damage);
    EXPECT_EQ(player->healthIndicator->sprite, hit.shown) << "after a hit of " << hit.damage;
  }
  ASSERT_FALSE(craft->activeSelf());
  craft->SetActive(true);
  EXPECT_EQ(player->healthIndicator->sprite, "health_3");
}

// The second call comes at 0.5 s. The flicker is still on at 1.0 s, when the first blink alone
// would be over, and off at 1.35 s, 0.85 s after the restart.
TEST_F(PlayerTest, BlinkFlickersTheBodyAndARepeatRestartsIt) {
  player->GetBlink();
  EXPECT_TRUE(log.Contains("---GetBlink---"));
  EXPECT_TRUE(body->material().IsKeywordEnabled("_FLICKER_ON"));
  app.Advance(0.5f);
  player->GetBlink();
  app.Advance(0.5f);  // past the first blink's end
  EXPECT_TRUE(body->material().IsKeywordEnabled("_FLICKER_ON"));
  app.Advance(0.35f);
  EXPECT_FALSE(body->material().IsKeywordEnabled("_FLICKER_ON"));
  EXPECT_FALSE(player->bk.running());
}

TEST_F(PlayerTest, ScreenDamageHitsOnlyActiveEnemiesInView) {
  auto enemyAt = [&](float y, bool active) {
    SceneObject* o = Make("Enemy");
    // Kept inactive until position and health are set, so that the enemy is complete when it is
    // first activated.
    o->SetActive(false);
    o->transform()->SetPosition({0, y, 0});
    Enemy* e = o->AddComponent<Enemy>();
    e->health = 500;
    o->SetActive(active);
    EnemyWeaveCtrl::_enemyList.push_back(o);
    return e;
  };
  Enemy* inView = enemyAt(7.9f, true);
  Enemy* above = enemyAt(8.0f, true);
  Enemy* resting = enemyAt(0, false);
  // Leaves an entry in the list whose object is gone; with the null entry below, it checks that
  // the damage loop steps over both.
  DestroyImmediate(enemyAt(1, true)->gameObject());
  EnemyWeaveCtrl::_enemyList.push_back(nullptr);

  player->SwapBoomShake();
  // Screen damage is 100, so 500 becomes 400. The view ends below y = 8: an enemy at 7.9 is hit,
  // one at exactly 8.0 is not.
  EXPECT_EQ(inView->health, 400);
  EXPECT_EQ(above->health, 500);
  EXPECT_EQ(resting->health, 500);
}

}  // namespace
}  // namespace ng::test
