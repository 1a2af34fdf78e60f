#include "hangar/roll_self.h"

#include <gtest/gtest.h>

#include "hangar/hangar_statics.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class RollSelfTest : public EngineTest {
 protected:
  void SetUp() override { hangar::ResetStatics(); }
  void TearDown() override { hangar::ResetStatics(); }

  // A pickup named `name` whose body spins.
  Ref<SceneObject> Pickup(const std::string& name) {
    SceneObject* pickup = Make(name);
    pickup->CreateChild("Body")->AddComponent<RollSelf>();
    return pickup;
  }
};

TEST_F(RollSelfTest, CoinsSpinUntilTheBattleEndsThenVanishAfterTheirTurn) {
  Ref<SceneObject> coin = Pickup("Coin(Clone)");
  Ref<SceneObject> other = Pickup("Bonus");
  Transform* body = coin->Find("Body")->transform();
  Frames(24);  // 0.4 s: half a turn about x
  EXPECT_NEAR(body->up().y, -1.0f, 0.05f) << "upside down halfway";
  Frames(60);
  EXPECT_TRUE(coin) << "spinning on";

  RollSelf::isOver = true;
  Frames(50);  // the turn under way ends within 0.8 s
  EXPECT_FALSE(coin);
  EXPECT_TRUE(other) << "only coins remove themselves";

  Ref<SceneObject> fresh = Pickup("Coin(Clone)");
  EXPECT_FALSE(RollSelf::isOver) << "any activation clears the flag";
}

}  // namespace
}  // namespace ng::test
