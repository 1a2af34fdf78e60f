/*
 * Flies a pair of swirling projectiles around a rising centre and checks their spread, spin and
 * climb, then the centre's end once both are gone. The limits come from the craft guns' power,
 * which SetUp therefore puts in place before the shot is switched on.
 */
#include "combat/swirling_projectile_center.h"

#include <gtest/gtest.h>

#include "combat/special_weapons_fixture.h"
#include "platform/core/objects.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

class SwirlTest : public SpecialWeaponsTest {
 protected:
  void SetUp() override {
    SpecialWeaponsTest::SetUp();
    // Power 2 doubles the basic values: radius limit 1 becomes 2 and rotation speed 1.5 becomes 3.
    CraftGunsAtPower(2);
    SceneObject* shot = Make("Player_Swirling");
    // Kept inactive until its children and fields are set, so that it starts with the finished
    // setup.
    shot->SetActive(false);
    first = shot->CreateChild("Left");
    second = shot->CreateChild("Right");
    swirl = shot->AddComponent<SwirlingProjectileCenter>();
    swirl->speed = 3;
    swirl->basicRotationSpeed = 1.5f;
    swirl->basicMaxRadius = 1;
    swirl->expansionSpeed = 2;
    shot->SetActive(true);
  }

  SwirlingProjectileCenter* swirl = nullptr;
  SceneObject* first = nullptr;
  SceneObject* second = nullptr;
};

TEST_F(SwirlTest, SpinsAndWidensToTheCraftGunsPowerWhileFlyingUp) {
  // Half a second: radius 2 × 0.5 = 1, height 3 × 0.5 = 1.5.
  Frames(30);
  EXPECT_FLOAT_EQ(swirl->maxRadius, 2);
  EXPECT_FLOAT_EQ(swirl->rotationSpeed, 3);
  EXPECT_NEAR(swirl->radius, 1, 1e-3f);
  EXPECT_NEAR(first->transform()->localPosition().x, -1, 1e-3f);
  EXPECT_NEAR(second->transform()->localPosition().x, 1, 1e-3f);
  EXPECT_NEAR(swirl->transform()->localEulerAngles().z, 15, 1e-2f);  // 3 × 10 degrees a second
  EXPECT_NEAR(swirl->transform()->position().y, 1.5f, 1e-3f);

  // After 1.5 s in all, unchecked growth would reach 3.
  Frames(60);
  EXPECT_GE(swirl->radius, 2);
  EXPECT_LE(swirl->radius, 2 + 2.0f / 60 + 1e-4f);  // stops at the first step past the limit
  EXPECT_NEAR(second->transform()->localPosition().x, swirl->radius, 1e-4f);
}

TEST_F(SwirlTest, GoesOnceBothProjectilesAreGone) {
  Ref<SceneObject> centre = swirl->gameObject();
  Frames(1);
  DestroyImmediate(first);
  Frames(2);
  EXPECT_TRUE(centre);
  DestroyImmediate(second);
  Frames(1);
  EXPECT_FALSE(centre);
}

}  // namespace
}  // namespace ng::test
