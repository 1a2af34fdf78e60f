/*
 * Steers the craft with injected fingers and a button value lent by the controller, then checks
 * position, roll and sky rotation after a known number of frames. ScreenAt turns a world point
 * into the pixel a finger has to touch, so the tests can reason in world units. The three handling
 * types chase the finger, keep a gap to it, or slide while a button is held, and all stop at the
 * same borders. Those come from the camera, which is why SetUp creates it before the frame that
 * runs Start. At 60 frames a second a speed moves the craft by speed / 60 in each.
 */
#include "combat/player_moving.h"

#include <vector>

#include "combat/player.h"
#include "combat/speed_up.h"
#include "combat/weapon.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/screen.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

// A 1080 x 1920 screen seen by the battle camera: world x -4.5..4.5, y -8..8,
// so the default insets put the craft's bounds at x -3..3 and y -6.5..6.5.
class PlayerMovingTest : public EngineTest {
 protected:
  void SetUp() override {
    // Statics and screen settings outlive a single test, so they are reset before anything reads
    // them.
    ResetGameStatics();
    Screen::Reset();
    SceneObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    // The controller only lends its steering buttons here; its object stays
    // inactive so that its scene wiring does not run.
    SceneObject* flow = Make("GameController");
    flow->SetActive(false);
    controller = flow->AddComponent<GameController>();
    GameController::instance = controller;
    craft = Make("Player");
    craft->transform()->SetPosition({0, -5, 0});
    moving = craft->AddComponent<PlayerMoving>();
    moving->skyMaterial = std::make_shared<Material>("Sky");
    // Starting from 0 lets a test read the rotation directly as the total turn.
    moving->skyMaterial->SetFloat("_Rotation", 0);
    Frames(1);  // Start: camera and bounds
  }
  // This inverts the camera's view of 9 by 16 units: world (0, -5) becomes pixel (540, 360).
  static Vector2 ScreenAt(float worldX, float worldY) {
    return {(worldX + 4.5f) / 9.0f * 1080.0f, (worldY + 8.0f) / 16.0f * 1920.0f};
  }
  Vector3 pos() const { return craft->transform()->position(); }
  // Euler angles may come back as 0 to 360, and DeltaAngle makes them signed, so a bank to the
  // right reads as -20 and not 340.
  float roll() const { return mathf::DeltaAngle(0, craft->transform()->eulerAngles().z); }

  GameController* controller = nullptr;
  SceneObject* craft = nullptr;
  PlayerMoving* moving = nullptr;
};

// Each border lies 1.5 units inside the view: -4.5 + 1.5 = -3 and -8 + 1.5 = -6.5.
TEST_F(PlayerMovingTest, BoundsAreInsetFromTheView) {
  EXPECT_FLOAT_EQ(moving->borders.minX, -3.0f);
  EXPECT_FLOAT_EQ(moving->borders.maxX, 3.0f);
  EXPECT_FLOAT_EQ(moving->borders.minY, -6.5f);
  EXPECT_FLOAT_EQ(moving->borders.maxY, 6.5f);
}

TEST_F(PlayerMovingTest, EveryHandlingTypeStopsAtTheSideBorder) {
  struct Case {
    HandlingType type;
    int side;  // -1 left, 1 right
  };
  const std::vector<Case> cases = {{HandlingType::pointerPosition, 1}, {HandlingType::pointerPosition, -1},
                                   {HandlingType::offset, 1},          {HandlingType::offset, -1},
                                   {HandlingType::buttonTouch, 1},     {HandlingType::buttonTouch, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.side);
    moving->handlingType = c.type;
    // The odd depth of 0.7 shows that steering also puts the craft back on z 0.
    craft->transform()->SetPosition({0, -5, 0.7f});
    // The finger first lands on the craft, so offset steering records a gap of zero and the later
    // move carries the craft the whole way.
    InputInjector::PressFinger(0, ScreenAt(0, -5));
    Frames(1);
    controller->leftOrRightTouch = c.side;
    // 4.49 lies beyond the border at 3 but still on the screen, whose edge is at 4.5.
    InputInjector::MoveFinger(0, ScreenAt(4.49f * c.side, -5));
    Frames(240);  // the slowest scheme needs 1.5 s to reach the border
    EXPECT_FLOAT_EQ(pos().x, 3.0f * c.side);
    EXPECT_FLOAT_EQ(pos().z, 0.0f);
    InputInjector::ReleaseFinger(0);
    controller->leftOrRightTouch = 0;
    // A frame without finger or button ends the touch, so the next case begins with a fresh one.
    Frames(1);
  }
}

TEST_F(PlayerMovingTest, PointerPositionChasesTheFingerAtThirtyUnitsASecond) {
  InputInjector::PressFinger(0, ScreenAt(0, 1));
  Frames(1);
  EXPECT_NEAR(pos().y, -5.0f + 30.0f / 60.0f, 1e-4);
  // The remaining 5.5 units take 11 frames at half a unit each; the others show that the craft
  // stays put once it arrives.
  Frames(30);
  EXPECT_NEAR(pos().x, 0.0f, 1e-3);
  EXPECT_NEAR(pos().y, 1.0f, 1e-3);
  // A finger on the bottom edge leaves the craft wholly in view.
  InputInjector::MoveFinger(0, ScreenAt(0, -7.99f));
  Frames(60);
  EXPECT_FLOAT_EQ(pos().y, -6.5f);
}

TEST_F(PlayerMovingTest, EverySpeedUpLevelChasesTheFingerAndSlidesFaster) {
  auto* data = craft->AddComponent<Player>();
  auto* engine = Make("SpeedUp")->AddComponent<Weapon>();
  const std::vector<float> none = {0.5f, 1.0f / 30};  // one chase frame, one slide frame at the base speed
  // Starting from the base values means level 1 already has to beat a craft without the speed-up.
  float lastChase = none[0], lastSlide = none[1];
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    // A saved speed-up at `level`, mounted as the loadout does.
    data->speed = 2.0f;
    engine->level = level;
    engine->gameObject()->AddComponent<SpeedUp>()->UpdateSpeed(level, 0);
    // Each level adds 0.3 to the base of 2, so level 5 reaches 3.5.
    const float speed = 2.0f + 0.3f * static_cast<float>(level);
    ASSERT_NEAR(data->speed, speed, 1e-5f);

    moving->handlingType = HandlingType::pointerPosition;
    craft->transform()->SetPosition({0, -5, 0});
    // The finger is 11 units away, far more than one frame covers, so arriving cannot cut the
    // measured step short.
    InputInjector::PressFinger(0, ScreenAt(0, 6));
    Frames(1);
    const float chase = pos().y + 5;
    // The chase speed scales with speed / 2: level 1 moves 30 * 1.15 / 60 = 0.575 in a frame,
    // level 5 moves 0.875.
    EXPECT_NEAR(chase, 30.0f * speed / 2.0f / 60.0f, 1e-4);
    EXPECT_GT(chase, lastChase);
    InputInjector::ReleaseFinger(0);
    Frames(1);

    moving->handlingType = HandlingType::buttonTouch;
    craft->transform()->SetPosition({0, -5, 0});
    controller->leftOrRightTouch = 1;
    InputInjector::PressFinger(0, ScreenAt(0, -7));
    Frames(1);
    const float slide = pos().x;
    EXPECT_NEAR(slide, speed / 60.0f, 1e-4);
    EXPECT_GT(slide, lastSlide);
    InputInjector::ReleaseFinger(0);
    controller->leftOrRightTouch = 0;
    Frames(1);
    lastChase = chase;
    lastSlide = slide;
    // Removing the component at once keeps the next level from finding two of them on the same
    // object.
    DestroyImmediate(engine->gameObject()->GetComponent<SpeedUp>());
  }
}

TEST_F(PlayerMovingTest, OffsetSteeringKeepsTheGapAndFollowsOnlySideways) {
  moving->handlingType = HandlingType::offset;
  InputInjector::PressFinger(0, ScreenAt(2, 3));
  Frames(1);
  EXPECT_NEAR(pos().x, 0.0f, 1e-4);  // touching down far away is no jump
  // The gap is finger minus craft at touch-down, here 2 - 0. Moving the finger to 3 then puts the
  // craft at 3 - 2 = 1.
  EXPECT_NEAR(moving->distanseToPointer.x, 2.0f, 1e-3);
  InputInjector::MoveFinger(0, ScreenAt(3, -1));
  Frames(1);
  EXPECT_NEAR(pos().x, 1.0f, 1e-3);
  EXPECT_FLOAT_EQ(pos().y, -5.0f);
  // A new touch-down takes a new gap.
  InputInjector::ReleaseFinger(0);
  Frames(1);
  InputInjector::PressFinger(0, ScreenAt(-2, 0));
  Frames(1);
  InputInjector::MoveFinger(0, ScreenAt(-1.5f, 0));
  Frames(1);
  // The second touch finds the craft at 1 and the finger at -2, a gap of -3, so a finger at -1.5
  // gives 1.5. The old gap of 2 would give -3.5.
  EXPECT_NEAR(pos().x, 1.5f, 1e-3);
}

TEST_F(PlayerMovingTest, ButtonTouchSlidesRollsAndTurnsTheSkyOnlyWhileAButtonIsHeld) {
  moving->handlingType = HandlingType::buttonTouch;
  // A roll that is already there shows that a resting finger does not level the craft either.
  craft->transform()->SetEulerAngles({0, 0, 25});
  InputInjector::PressFinger(0, ScreenAt(3, -7));
  Frames(10);  // a finger down but no button: nothing changes
  EXPECT_FLOAT_EQ(pos().x, 0.0f);
  EXPECT_NEAR(roll(), 25.0f, 1e-3);
  EXPECT_FLOAT_EQ(moving->skyMaterial->GetFloat("_Rotation"), 0.0f);

  controller->leftOrRightTouch = -1;
  Frames(30);
  EXPECT_NEAR(pos().x, -1.0f, 1e-3);  // 2 units per second
  // Half a second turns the sky by 60 degrees, which is 2 degrees a frame.
  EXPECT_FLOAT_EQ(moving->skyMaterial->GetFloat("_Rotation"), -60.0f);
  EXPECT_GT(roll(), 30.0f);  // banking left, on towards +40 degrees
  EXPECT_LT(roll(), 40.0f);
}

TEST_F(PlayerMovingTest, TwoFingersNeitherSteerNorMoveTheBordersAndLevelTheRoll) {
  moving->handlingType = HandlingType::buttonTouch;
  controller->leftOrRightTouch = 1;
  InputInjector::PressFinger(0, ScreenAt(0, -7));
  // One second at 2 units per second ends near x 2, short of the border, so any further sliding
  // would show.
  Frames(60);
  const float x = pos().x;
  const float banked = roll();
  // Without a real bank to the right the levelling below would prove nothing.
  ASSERT_LT(banked, -20.0f);

  InputInjector::PressFinger(1, ScreenAt(-4, 0));
  // The button is still held, so it is the second finger that stops the slide and turns the roll
  // back towards zero.
  Frames(1);
  EXPECT_FLOAT_EQ(pos().x, x);
  EXPECT_GT(roll(), banked);
  Frames(180);
  EXPECT_FLOAT_EQ(pos().x, x);
  EXPECT_NEAR(roll(), 0.0f, 0.5f);

  // The same rule is checked for chasing, where the moved first finger would otherwise pull the
  // craft to (-2, 2).
  moving->handlingType = HandlingType::pointerPosition;
  InputInjector::MoveFinger(0, ScreenAt(-2, 2));
  Frames(30);
  EXPECT_FLOAT_EQ(pos().x, x);
  EXPECT_FLOAT_EQ(pos().y, -5.0f);
}

TEST_F(PlayerMovingTest, ControlOffLeavesTheCraftAlone) {
  moving->controlIsActive = false;
  craft->transform()->SetPosition({7, 2, 1});  // beyond the border
  InputInjector::PressFinger(0, ScreenAt(0, 0));
  Frames(30);
  // Exact equality shows that neither the border clamp nor the return to z 0 runs while control is
  // off.
  EXPECT_EQ(pos(), Vector3(7, 2, 1));
}

}  // namespace
}  // namespace ng::test
