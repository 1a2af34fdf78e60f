/*
 * Checks how mounting or selling a speed-up weapon changes the craft's speed, using the level of
 * the Weapon on the same object.
 */
#include "combat/speed_up.h"

#include <gtest/gtest.h>

#include "combat/special_weapons_fixture.h"
#include "combat/weapon.h"

namespace ng::test {
namespace {

struct SpeedCase {
  int weaponLevel;
  int levelArgument;  // not read
  // 0 mounts the weapon and 1 sells it.
  int off;
  float before, after;
};

class SpeedUpTest : public SpecialWeaponsTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedUpTest, MountAddsAndSaleTakesOffByTheWeaponsOwnLevel) {
  const SpeedCase& c = GetParam();
  SceneObject* holder = Make("SpeedUp");
  holder->AddComponent<Weapon>()->level = c.weaponLevel;
  craft->speed = c.before;
  holder->AddComponent<SpeedUp>()->UpdateSpeed(c.levelArgument, c.off);
  EXPECT_NEAR(craft->speed, c.after, 1e-5f);
}

// Mounting adds 0.6 at level 2 and 0.3 at level 1. The last row passes 5 as the argument but still
// gains only 0.3.
INSTANTIATE_TEST_SUITE_P(Cases, SpeedUpTest,
                         ::testing::Values(SpeedCase{3, 3, 1, 2.0f, 2.0f},  // sale at base speed: kept
                                           SpeedCase{3, 3, 1, 2.9f, 2.6f},
                                           SpeedCase{2, 2, 0, 2.0f, 2.6f},   // mount
                                           SpeedCase{1, 5, 0, 2.0f, 2.3f}));  // by the weapon's level

}  // namespace
}  // namespace ng::test
