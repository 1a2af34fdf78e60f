/*
 * Checks coroutines run by a behaviour: when they start, what they wait for and what ends them. A
 * routine runs up to its first wait inside StartRoutine and is then resumed as the tests step
 * frames. The behaviours record their progress in member lists, flags or counters passed in by
 * pointer, which the tests compare after a known number of frames. Starting, restarting and
 * stopping go through the behaviour, while handles tell whether a routine still runs.
 */
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class Host : public Behaviour {
 public:
  NG_CLONEABLE(Host)
  std::vector<std::string> steps;

  Routine Timed(float seconds) {
    steps.push_back("begin");
    co_await Wait(seconds);
    steps.push_back("after " + std::to_string(Time::frameCount()));
  }
  // Counts once at the start and once per frame after that, so n frames give n + 1. The pointer
  // must stay valid for as long as frames are stepped.
  Routine Counter(int* n) {
    for (;;) {
      ++*n;
      co_await NextFrame();
    }
  }
  Routine Inner() {
    steps.push_back("inner");
    co_await Wait(0.1f);
    steps.push_back("inner done");
  }
  Routine Outer() {
    steps.push_back("outer");
    co_await Inner();
    steps.push_back("outer done");
  }
  // The parameter hides the member list of the same name. The wait comes first, so nothing is
  // counted before a fixed step has run.
  Routine Physics(int* steps) {
    for (;;) {
      co_await NextPhysicsStep();
      ++*steps;
    }
  }
  Routine Until(const bool* flag) {
    co_await WaitUntil([flag] { return *flag; });
    steps.push_back("until");
  }
  Routine Throws() {
    // Waiting first moves the throw out of StartRoutine and into a later frame.
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

class RoutineTest : public EngineTest {
 protected:
  Host* host = Make("host")->AddComponent<Host>();
};

TEST_F(RoutineTest, FirstStepRunsAtOnceThenWaitsScaledSeconds) {
  host->StartRoutine(host->Timed(0.5f));
  ASSERT_EQ(host->steps.size(), 1u);  // before StartRoutine returned
  Frames(29);                          // 0.483 s
  EXPECT_EQ(host->steps.size(), 1u);
  Frames(1);  // 0.5 s
  // The wait ends in the thirtieth frame, whose count is 29 because counting starts at 0.
  EXPECT_EQ(host->steps.back(), "after 29");
}

TEST_F(RoutineTest, TimeScaleZeroHoldsWaitsButFramesGoOn) {
  int frames = 0;
  host->StartRoutine(host->Timed(0.1f));
  host->StartRoutine(host->Counter(&frames));
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(host->steps.size(), 1u);
  EXPECT_EQ(frames, 61);
  Time::SetTimeScale(1);
  // The wait still needs its full 0.1 s, six frames, since the 60 frames at scale zero added
  // nothing to it.
  Frames(6);
  EXPECT_EQ(host->steps.size(), 2u);
}

TEST_F(RoutineTest, RestartStopsTheRunningCopy) {
  RoutineHandle slot;
  host->RestartRoutine(slot, host->Timed(0.2f));
  Frames(6);
  host->RestartRoutine(slot, host->Timed(0.2f));
  // 0.2 s is 12 frames. The first copy would be at 14 by now, the second is at 8 and ends within
  // the next 5.
  Frames(8);  // the first copy would have ended here
  EXPECT_EQ(host->steps, (std::vector<std::string>{"begin", "begin"}));
  Frames(5);
  EXPECT_EQ(host->steps.size(), 3u);
  EXPECT_FALSE(slot.running());
}

TEST_F(RoutineTest, RoutinesEndWithDeactivationAndDestructionNotWithDisable) {
  int n = 0;
  RoutineHandle h = host->StartRoutine(host->Counter(&n));
  host->SetEnabled(false);
  Frames(2);
  EXPECT_EQ(n, 3);  // disabling a behaviour keeps its routines
  host->SetEnabled(true);
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h.running());
  Frames(2);
  EXPECT_EQ(n, 3);

  LogCapture log;
  // An inactive object refuses the routine: the handle comes back not running and the reason is
  // logged.
  EXPECT_FALSE(host->StartRoutine(host->Counter(&n)).running());
  EXPECT_TRUE(log.Contains("inactive"));

  host->gameObject()->SetActive(true);
  RoutineHandle h2 = host->StartRoutine(host->Counter(&n));
  Destroy(host->gameObject());
  // Destroy takes effect as the frame is stepped, so the handle is checked after one.
  Frames(1);
  EXPECT_FALSE(h2.running());
  EXPECT_EQ(app.routines().runningCount(), 0u);
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenDone) {
  host->StartRoutine(host->Outer());
  EXPECT_EQ(host->steps, (std::vector<std::string>{"outer", "inner"}));
  // Seven frames are about 0.117 s, enough for the inner wait of 0.1 s and for the parent to carry
  // on after it.
  Frames(7);
  EXPECT_EQ(host->steps, (std::vector<std::string>{"outer", "inner", "inner done", "outer done"}));
}

TEST_F(RoutineTest, PhysicsWaitsFollowFixedStepsAndConditionsAreCheckedPerFrame) {
  int steps = 0;
  host->StartRoutine(host->Physics(&steps));
  app.Step(0.05f);  // two fixed steps
  EXPECT_EQ(steps, 2);
  // With the scale at zero no fixed steps happen, so the physics routine stays put while frames go
  // on.
  Time::SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(steps, 2);
  Time::SetTimeScale(1);

  bool flag = false;
  host->StartRoutine(host->Until(&flag));
  Frames(3);
  EXPECT_TRUE(host->steps.empty());
  flag = true;
  Frames(1);
  EXPECT_EQ(host->steps, (std::vector<std::string>{"until"}));
}

TEST_F(RoutineTest, StopFromOutsideAndExceptionsEndOnlyThatRoutine) {
  int n = 0;
  RoutineHandle h = host->StartRoutine(host->Counter(&n));
  host->StopRoutine(h);
  Frames(2);
  // The one count is from the first step, which ran inside StartRoutine before the stop.
  EXPECT_EQ(n, 1);
  host->StopRoutine(h);  // again: harmless

  LogCapture log;
  RoutineHandle bad = host->StartRoutine(host->Throws());
  Frames(2);
  EXPECT_FALSE(bad.running());
  EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
}  // namespace ng::test

namespace ng::test {
namespace {

// Conditions that own what they test (a fetch, a load) must survive the wait;
// named first, as routine.h asks.
class Owner : public Behaviour {
 public:
  NG_CLONEABLE(Owner)
  bool done = false;
  Routine WaitOnOwned() {
    // Shared between the stored setter and the condition, so the flag lives as long as either
    // holds it.
    auto flag = std::make_shared<bool>(false);
    auto setter = flag;
    pending = [setter] { *setter = true; };
    auto ready = [flag] { return *flag; };
    co_await WaitUntil(ready);
    done = true;
  }
  std::function<void()> pending;
};

TEST_F(RoutineTest, ConditionCapturingASharedOwnerByValue) {
  auto* o = Make("owner")->AddComponent<Owner>();
  o->StartRoutine(o->WaitOnOwned());
  Frames(2);
  EXPECT_FALSE(o->done);
  // Sets the flag from outside; the routine notices when the condition is next checked, in the
  // following frame.
  o->pending();
  Frames(1);
  EXPECT_TRUE(o->done);
}

}  // namespace
}  // namespace ng::test
