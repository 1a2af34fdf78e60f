/*
 * Drives the app with chosen frame lengths to pin how frame time turns into fixed steps, how
 * stalls and the time scale affect that, and in which order frame hooks run. StepCounter tallies
 * the steps.
 */
#include <vector>

#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class StepCounter : public Behaviour {
 public:
  NG_CLONEABLE(StepCounter)
  int fixed = 0;
  float fixedDelta = 0;
  void FixedUpdate() override {
    ++fixed;
    // Within a fixed step deltaTime reads the step's own 0.02 s, not the length of the frame.
    fixedDelta = Time::deltaTime();
  }
};

class FrameLoopTest : public EngineTest {};

TEST_F(FrameLoopTest, FixedStepsAccumulateOverUnevenFrames) {
  auto* c = Make("c")->AddComponent<StepCounter>();
  struct Case {
    float frame;
    int steps;
  };
  // Running totals of fixed steps after each frame.
  const std::vector<Case> cases = {{0.01f, 0}, {0.01f, 1}, {0.035f, 2}, {0.005f, 3}, {0.1f, 8}, {0.0f, 8}};
  // Leftover time carries over: 0.01 + 0.01 makes the first step, 0.035 gives one and leaves
  // 0.015, 0.005 completes the third, and 0.1 adds five.
  for (const Case& k : cases) {
    app.Step(k.frame);
    EXPECT_EQ(c->fixed, k.steps) << "after a frame of " << k.frame;
  }
  EXPECT_FLOAT_EQ(c->fixedDelta, 0.02f);
}

TEST_F(FrameLoopTest, LongFramesAreCappedAndTimeScaleStretchesSteps) {
  auto* c = Make("c")->AddComponent<StepCounter>();
  app.Step(5.0f);  // a stall: capped at 1/3 s of game time
  // 1/3 s over 0.02 s is 16.7, so 17 bounds the count, where an uncapped 5 s would bring 250.
  EXPECT_LE(c->fixed, 17);
  EXPECT_NEAR(Time::time(), 1.0f / 3.0f, 1e-5);
  EXPECT_NEAR(Time::unscaledTime(), 5.0f, 1e-5);

  int before = c->fixed;
  Time::SetTimeScale(0.5f);
  app.Advance(1.0f);
  // One second at half speed is 0.5 s of game time, or 25 steps; the tolerance of one covers the
  // remainder carried in.
  EXPECT_NEAR(c->fixed - before, 25, 1);
  Time::SetTimeScale(0);
  before = c->fixed;
  app.Advance(1.0f);
  EXPECT_EQ(c->fixed, before);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
}

TEST_F(FrameLoopTest, HooksRunInTheirPhaseUntilRemoved) {
  std::vector<int> order;
  int a = app.AddHook(FramePhase::Render, [&] { order.push_back(2); });
  app.AddHook(FramePhase::FrameStart, [&] { order.push_back(1); });
  app.Step(0.01f);
  app.RemoveHook(a);
  app.Step(0.01f);
  // The Render hook was added first yet ran second, since the phase sets the order; the last 1
  // comes from the frame after its removal.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
}

}  // namespace
}  // namespace ng::test
