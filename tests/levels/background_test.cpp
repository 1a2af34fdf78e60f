/*
 * Runs scenery components on bare objects in the engine fixture and reads transforms, active flags
 * or velocities after stepped frames. The tests build their own objects, and the scroller test
 * also zeroes the time scale to see the component restore it. Random behaviour is sampled over
 * many rounds and checked as a set or a range, since a single draw proves little.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "levels/hor_direct_moving.h"
#include "levels/hor_repeating_background.h"
#include "levels/planets_parent.h"
#include "levels/rand_show.h"
#include "levels/star_move.h"
#include "platform/core/objects.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

using BackgroundTest = EngineTest;

TEST_F(BackgroundTest, ARepeatingTileJumpsOneTileRightOnceItIsATilePastTheOrigin) {
  struct {
    Vector3 from, to;
  } cases[] = {
      {{-20.5f, 2, 3}, {-0.5f, 2, 0}},  // the depth is reset with the jump
      {{-19.5f, 2, 3}, {-19.5f, 2, 3}},
      {{-20, 2, 3}, {-20, 2, 3}},
  };
  // The jump adds one tile width: -20.5 + 20 = -0.5. Exactly -20 stays put, so the comparison is
  // strict.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from.x);
    SceneObject* tile = Make("Tile");
    tile->AddComponent<HorRepeatingBackground>()->horizontalSize = 20;
    tile->transform()->SetPosition(c.from);
    Frames(1);
    const Vector3 at = tile->transform()->position();
    EXPECT_NEAR(at.x, c.to.x, 1e-4f);
    EXPECT_EQ(at.y, c.to.y);
    EXPECT_EQ(at.z, c.to.z);
  }
}

TEST_F(BackgroundTest, AStartingScrollerLiftsAPauseAndScrollsLeftUntilFarOff) {
  Time::SetTimeScale(0);
  SceneObject* strip = Make("Backdrop");
  strip->AddComponent<HorDirectMoving>()->speed = 3;
  strip->transform()->SetEulerAngles({0, 0, 90});  // its right axis points up
  Frames(1);
  EXPECT_EQ(Time::timeScale(), 1.0f);
  Frames(60);
  // Sixty frames are one second, so speed 3 gives 3 units, downwards because of the turned axis.
  EXPECT_NEAR(strip->transform()->position().y, -3.0f, 0.1f) << "along its own right axis";

  SceneObject* far = Make("Far");
  far->AddComponent<HorDirectMoving>()->speed = 3;
  far->transform()->SetPosition({-56.1f, 0, 0});
  // At 0.05 units a frame the limit is crossed within a few frames; the many left over show that
  // it really stops.
  Frames(120);
  EXPECT_LT(far->transform()->position().x, -56.2f);
  EXPECT_GT(far->transform()->position().x, -56.2f - 0.06f) << "stops just past -56.2";
}

TEST_F(BackgroundTest, RandShowShowsOneOfTheFirstSixChildrenPerActivation) {
  struct {
    int children;
    std::set<int> shown;  // children seen over many activations, -1: none
  } cases[] = {{6, {0, 1, 2, 3, 4, 5}}, {8, {0, 1, 2, 3, 4, 5}}, {3, {-1, 0, 1, 2}}};
  // The expected sets imply a draw over six places whatever the child count: with 3 children some
  // draws hit nothing and give -1, with 8 the last two never show.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.children);
    SceneObject* set = Make("Pieces");
    for (int i = 0; i < c.children; ++i) set->CreateChild("Piece" + std::to_string(i));
    set->AddComponent<RandShow>();
    std::set<int> shown;
    for (int round = 0; round < 120; ++round) {
      // The choice is made on activation, so switching off and on again forces a new draw.
      set->SetActive(false);
      set->SetActive(true);
      int visible = 0, which = -1;
      for (int i = 0; i < c.children; ++i) {
        if (set->GetChild(i)->activeSelf()) {
          ++visible;
          which = i;
        }
      }
      EXPECT_LE(visible, 1);
      shown.insert(which);
    }
    EXPECT_EQ(shown, c.shown);
  }
}

TEST_F(BackgroundTest, APlanetGroupDriftsAlongItsUpAxisAndEndsWithItsLastPlanet) {
  SceneObject* group = Make("Planets");
  group->AddComponent<Planets_Parent>()->speed = -2;
  group->transform()->SetEulerAngles({0, 0, 90});  // up points left
  SceneObject* a = group->CreateChild("A");
  SceneObject* b = group->CreateChild("B");
  // The Ref turns false once the group is destroyed, which a raw pointer could not show.
  Ref<SceneObject> held = group;
  Frames(60);
  // Up is -x here, so speed -2 moves the group towards +x.
  EXPECT_NEAR(group->transform()->position().x, 2.0f, 0.05f);
  DestroyImmediate(a);
  Frames(2);
  EXPECT_TRUE(held);
  DestroyImmediate(b);
  Frames(2);
  EXPECT_FALSE(held);
}

TEST_F(BackgroundTest, AFallingStarTakesItsOwnDownAtARandomSpeed) {
  float slowest = 10, fastest = 0;
  for (float turn : {0.0f, -30.0f, 90.0f}) {
    for (int i = 0; i < 40; ++i) {
      SceneObject* star = Make("Star");
      star->transform()->SetEulerAngles({0, 0, turn});
      star->AddComponent<Rigidbody2D>();
      star->AddComponent<StarMove>();
      Frames(1);
      const Vector2 v = star->GetComponent<Rigidbody2D>()->velocity();
      const float speed = std::hypot(v.x, v.y);
      // Down (0, -1) turned by the angle is (sin, -cos); at 90 degrees that is (1, 0).
      const float rad = turn * 3.14159265f / 180;
      SCOPED_TRACE(turn);
      EXPECT_NEAR(v.x / speed, std::sin(rad), 1e-4f);
      EXPECT_NEAR(v.y / speed, -std::cos(rad), 1e-4f);
      slowest = std::min(slowest, speed);
      fastest = std::max(fastest, speed);
      DestroyImmediate(star);
    }
  }
  EXPECT_GE(slowest, 2.7f);
  EXPECT_LE(fastest, 5.1f);
  // Among 120 stars the extremes must come near both ends of the range, so a constant speed fails
  // here.
  EXPECT_LT(slowest, 3.0f);
  EXPECT_GT(fastest, 4.8f);
}

}  // namespace
}  // namespace ng::test
