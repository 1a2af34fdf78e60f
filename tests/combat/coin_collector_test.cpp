#include "combat/coin_collector.h"

#include <gtest/gtest.h>

#include "combat/direct_moving.h"
#include "combat/special_weapons_fixture.h"

namespace ng::test {
namespace {

class CoinCollectorTest : public SpecialWeaponsTest {
 protected:
  // A resting coin (speed 0) whose collider of radius 0.3 is centred at `at`.
  SceneObject* Coin(Vector3 at) {
    SceneObject* coin = Make("Coin");
    coin->SetTag("Coin");
    coin->transform()->SetPosition(at);
    coin->AddComponent<CircleCollider2D>()->radius = 0.3f;
    coin->AddComponent<DirectMoving>();
    return coin;
  }
};

TEST_F(CoinCollectorTest, PullsCoinsReachingIntoTheRadiusOnly) {
  craft->transform()->SetPosition({1, -2, 0});
  Make("CoinMagnet")->AddComponent<CoinCollector>()->radius = 2 * 1.5f;  // level 2
  SceneObject* reaching = Coin({4.2f, -2, 1});  // nearest edge 2.9 from the craft
  SceneObject* outside = Coin({4.4f, -2, 1});   // nearest edge 3.1
  SceneObject* notACoin = Coin({2, -2, 1});
  notACoin->SetTag("Untagged");

  Frames(1);
  const Vector3 pulled = reaching->transform()->position();
  EXPECT_FLOAT_EQ(reaching->GetComponent<DirectMoving>()->speed, -0.5f);
  EXPECT_FLOAT_EQ(pulled.z, 0);
  EXPECT_NEAR(pulled.x, 4.2f - 2.5f / 60, 0.01f);  // its own drift is a tenth of that at most

  for (SceneObject* still : {outside, notACoin}) {
    EXPECT_FLOAT_EQ(still->GetComponent<DirectMoving>()->speed, 0);
    EXPECT_FLOAT_EQ(still->transform()->position().z, 1);
  }
  EXPECT_FLOAT_EQ(outside->transform()->position().x, 4.4f);
}

}  // namespace
}  // namespace ng::test
