/*
 * Checks what happens to objects that cross the edge of the play area: enemies are destroyed with
 * their health bar, pooled coins are put away, and only crash enemies count as escapes. An escape
 * raises a counter, shakes the camera and updates the passed text. The later tests call the escape
 * count directly in endless mode and send coins over the bottom edge.
 */
#include "combat/self_destory.h"

#include <gtest/gtest.h>

#include "combat/enemy_fixture.h"
#include "platform/core/objects.h"
#include "platform/time/tween.h"

namespace ng::test {
namespace {

struct EdgeCase {
  const char* tag;
  Vector3 position;
  // Kept apart from escape because a plain enemy is removed at the edge without being counted.
  bool removed;
  bool escape;
};

class SelfDestoryTest : public EnemyTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(SelfDestoryTest, LeavingThePlayAreaRemovesAndCountsCrashEnemies) {
  const EdgeCase& c = GetParam();
  SceneObject* tmpl = EnemyTemplate("Hazard", c.tag);
  tmpl->AddComponent<SelfDestory>();
  Enemy* e = Spawn(tmpl, c.position);
  // These references turn empty when their object is destroyed, so they can still be tested after
  // the frame; raw pointers would dangle.
  Ref<SceneObject> body = e->gameObject();
  Ref<SceneObject> bar = e->hpBar;
  Frames(1);
  EXPECT_EQ(!body, c.removed);
  EXPECT_EQ(!bar, c.removed);
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, c.escape ? 1 : 0);
  EXPECT_EQ(EnemyWeaveCtrl::epShake.IsActive(), c.escape);
  EXPECT_EQ(passText->text, c.escape ? "Passed:1" : "");
}

// The positions bracket the limits: x 16.7 stays and 16.9 goes, y -13.1 stays and -13.3 goes. The
// top has no such limit, as y 20 stays.
INSTANTIATE_TEST_SUITE_P(Edges, SelfDestoryTest,
                         ::testing::Values(EdgeCase{"EnemyCrash", {16.9f, 0, 0}, true, true},
                                           EdgeCase{"EnemyCrash", {-16.9f, 0, 0}, true, true},
                                           EdgeCase{"EnemyCrash", {0, -13.3f, 0}, true, true},
                                           EdgeCase{"EnemyCrash", {0, 20, 0}, false, false},
                                           EdgeCase{"EnemyCrash", {16.7f, -13.1f, 0}, false, false},
                                           EdgeCase{"Enemy", {0, -13.3f, 0}, true, false}));

TEST_F(EnemyTest, EscapesShakeOnlyWhenNoShakeRunsAndEndlessStopsAtThreeOfThree) {
  gc->gameType = GameType::Endless;
  SelfDestory::CountEscape(false);
  Tween first = EnemyWeaveCtrl::epShake;
  SelfDestory::CountEscape(false);
  EXPECT_EQ(EnemyWeaveCtrl::epShake.state(), first.state());
  // Two escapes but one tween to kill: the second found a shake running and started none.
  EXPECT_EQ(DOKill(camera->transform()), 1);
  EXPECT_EQ(passText->text, "Passed:2/3");
  SelfDestory::CountEscape(false);
  SelfDestory::CountEscape(false);
  // The counter goes on to 4 while the text stops at 3/3.
  EXPECT_EQ(EnemyWeaveCtrl::DestroyCountEndless, 4);
  EXPECT_EQ(passText->text, "Passed:3/3");
}

TEST_F(EnemyTest, CoinsAtTheEdgeGoBackToThePoolUnlessUnpooled) {
  auto coinAt = [&](bool pooled) {
    SceneObject* tmpl = scene()->CreateTemplate(pooled ? "Coin" : "CoinLate");
    tmpl->SetTag("Coin");
    tmpl->AddComponent<Coin>()->isPooled = pooled;
    tmpl->AddComponent<SelfDestory>();
    SceneObject* c = PoolingController::instance->GetPoolingObject(tmpl);
    c->transform()->SetPosition({0, -14, 0});
    c->SetActive(true);
    return Ref<SceneObject>(c);
  };
  Ref<SceneObject> pooled = coinAt(true);
  Ref<SceneObject> unpooled = coinAt(false);
  Frames(1);
  // A pooled coin must survive as an inactive object, while the unpooled one is gone altogether.
  ASSERT_TRUE(pooled);
  EXPECT_FALSE(pooled->activeSelf());
  EXPECT_FALSE(unpooled);
  EXPECT_EQ(EnemyWeaveCtrl::SelfDestroyCount, 0);
}

}  // namespace
}  // namespace ng::test
