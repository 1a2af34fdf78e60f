/*
 * Builds tweens on scene objects, steps the app by whole frames and compares transforms, handle
 * states and callback counts with values worked out by hand. A frame is 1/60 s, so a duration in
 * seconds times 60 gives the frame on which a tween ends. Interim values are compared with a
 * tolerance, while most end values must match exactly. The shake tests add a recorder on top of
 * the common fixture, and tests of bad input or throwing callbacks also read the captured log.
 */
#include "platform/time/tween.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

constexpr float kEps = 1e-3f;

// The tolerance applies to each axis by itself, not to the distance between the points, and a
// failure shows which axis is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Holds two independent targets and one completion counter. The member initialisers call Make
// before SetUp runs, so they rely on the EngineTest base being able to create objects as soon as
// it is constructed.
class TweenTest : public EngineTest {
 protected:
  Transform* t = Make("mover")->transform();
  Transform* other = Make("other")->transform();
  int completions = 0;
  // Every tween given this callback adds to the same counter, so a test with several tweens checks
  // their total. The lambda holds a raw pointer to the fixture.
  std::function<void()> Count() {
    return [this] { ++completions; };
  }
};

// --- Move, scale, rotate ---------------------------------------------------------

TEST_F(TweenTest, MoveIsLinearAtItsMidpointAndEndsExactlyOnTheEnd) {
  Tween tw = DOMove(t, {2, 4, 0}, 1).SetEase(Ease::Linear);
  Frames(30);
  ExpectNear(t->position(), {1, 2, 0});
  EXPECT_TRUE(tw.IsPlaying());
  EXPECT_TRUE(IsTweening(t));
  Frames(30);  // 60 frames of 1/60 s complete a 1 s tween
  // Exact equality on purpose: the last frame has to write the end value itself, not an
  // interpolated one with rounding error.
  EXPECT_EQ(t->position(), Vector3(2, 4, 0));
  EXPECT_TRUE(tw.IsComplete());
  EXPECT_FALSE(tw.IsPlaying());
  EXPECT_FALSE(IsTweening(t));
  // The finished tween has left the active list, yet the handle still reports that it completed.
  EXPECT_EQ(app.tweens().activeCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  DOMove(t, {4, 0, 0}, 1);
  // Half the time gives 1 - (1 - 0.5)^2 = 0.75 with OutQuad, and 0.75 of 4 is 3; a linear ease
  // would give 2.
  Frames(30);
  EXPECT_NEAR(t->position().x, 3.0f, kEps);  // 0.75 of the way
}

TEST_F(TweenTest, MoveIsInWorldSpaceAndLocalMoveInLocalSpace) {
  Transform* parent = Make("parent")->transform();
  parent->SetPosition({10, 0, 0});
  t->SetParent(parent, false);
  DOMove(t, {12, 1, 0}, 0.5f);
  Frames(30);
  EXPECT_EQ(t->position(), Vector3(12, 1, 0));
  // The parent sits at x = 10, so world x 12 is local x 2. The local move below ends at local -1,
  // which is world 9.
  ExpectNear(t->localPosition(), {2, 1, 0});
  DOLocalMove(t, {-1, -1, 0}, 0.5f);
  Frames(30);
  EXPECT_EQ(t->localPosition(), Vector3(-1, -1, 0));
  ExpectNear(t->position(), {9, -1, 0});
}

TEST_F(TweenTest, SingleAxisMovesLeaveTheOtherAxesFree) {
  t->SetPosition({0, 5, 1});
  // Only x may be written each frame. A tween that wrote back a whole position taken at its start
  // would reset y to 5 and fail the check at the end.
  DOMoveX(t, 3, 1).SetEase(Ease::Linear);
  DOLocalMoveY(other, -2, 1);
  Frames(30);
  t->SetPosition({t->position().x, 7, 1});  // someone else moves y meanwhile
  Frames(30);
  EXPECT_EQ(t->position(), Vector3(3, 7, 1));
  EXPECT_EQ(other->localPosition(), Vector3(0, -2, 0));
}

TEST_F(TweenTest, ScaleWorksOnLocalScale) {
  DOScale(t, 3.0f, 1).SetEase(Ease::Linear);
  DOScale(other, Vector3(2, 0.5f, 1), 1);
  Frames(30);
  // From scale 1 to 3, halfway is 2 on every axis; the float overload scales uniformly.
  ExpectNear(t->localScale(), {2, 2, 2});
  Frames(30);
  EXPECT_EQ(t->localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(other->localScale(), Vector3(2, 0.5f, 1));
}

TEST_F(TweenTest, RotateFastTakesTheShortWay) {
  t->SetEulerAngles({0, 0, 350});
  DORotate(t, {0, 0, 30}, 1).SetEase(Ease::Linear);  // +40 degrees through 0, not -320
  Frames(15);
  // A quarter of +40 degrees is 10, so 350 has just reached 360, which reads as 0. The long way
  // would be at 350 - 80 = 270 here.
  EXPECT_NEAR(t->eulerAngles().z, 0.0f, 0.01f);
  Frames(45);
  EXPECT_NEAR(t->eulerAngles().z, 30.0f, 0.01f);

  DOLocalRotate(other, {0, 0, 90}, 1).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(other->localEulerAngles().z, 45.0f, 0.01f);
}

TEST_F(TweenTest, FullTurnGoesTheWholeWayRound) {
  DORotate(t, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(15);
  // Start and end are the same orientation, so only the quarter points can prove that the turn
  // takes place: 360 / 4 = 90 degrees per 15 frames.
  EXPECT_NEAR(t->eulerAngles().z, 90.0f, 0.01f);
  Frames(15);
  EXPECT_NEAR(t->eulerAngles().z, 180.0f, 0.01f);
  Frames(15);
  EXPECT_NEAR(t->eulerAngles().z, 270.0f, 0.01f);
  Frames(15);
  // Compared as an angle between rotations because a z angle next to a full turn may read as
  // almost 0 or almost 360.
  EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::identity()), 0.01f);  // back at the start

  // 720: two turns, so a quarter of the time is half a turn.
  DORotate(t, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(t->eulerAngles().z, 180.0f, 0.01f);

  // The same end in Fast mode is no turn at all.
  DORotate(other, {0, 0, 360}, 1).SetEase(Ease::Linear);
  // Checked halfway through, where a full turn would stand at 180 degrees.
  Frames(30);
  EXPECT_LT(Quaternion::Angle(other->rotation(), Quaternion::identity()), 0.01f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  t->SetPosition({2, 0, 0});
  DOMove(t, {1, 1, 0}, 0.5f).SetRelative();
  t->SetEulerAngles({0, 0, 10});
  DORotate(t, {0, 0, 360}, 0.5f).SetRelative().SetEase(Ease::Linear);
  Frames(15);
  // Halfway through the offset: 10 + 360 / 2 = 190. The relative end keeps its full turn even
  // though no rotate mode is passed.
  EXPECT_NEAR(t->eulerAngles().z, 190.0f, 0.01f);
  Frames(15);
  // The offset (1, 1, 0) is added to the start (2, 0, 0).
  EXPECT_EQ(t->position(), Vector3(3, 1, 0));
}

// --- Timeline ----------------------------------------------------------------

TEST_F(TweenTest, StartValueIsReadAfterTheDelay) {
  DOMove(t, {3, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_EQ(t->position(), Vector3(0, 0, 0));  // untouched during the delay
  t->SetPosition({1, 0, 0});
  // The first 15 frames finish the 30-frame delay and the other 30 are half of the move. From 1 to
  // 3 that gives 2; a start value read at creation would give 1.5.
  Frames(15 + 30);
  EXPECT_NEAR(t->position().x, 2.0f, kEps);  // halfway from 1, not from 0
}

TEST_F(TweenTest, OnCompleteRunsExactlyOnce) {
  Tween tw = DOMove(t, {1, 0, 0}, 0.25f).OnComplete(Count());
  // The tween ends after 15 frames; the rest would expose a callback that repeats.
  Frames(120);
  EXPECT_EQ(completions, 1);
  tw.Kill(true);  // already complete: nothing more
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, OnUpdateRunsEveryFrameIncludingTheLast) {
  int updates = 0;
  DOMove(t, {1, 0, 0}, 0.5f).OnUpdate([&] { ++updates; });
  // Ten frames more than the tween lasts, so an update after the end would push the count over 30.
  Frames(40);
  EXPECT_EQ(updates, 30);
}

TEST_F(TweenTest, ZeroDurationCompletesOnTheFirstUpdate) {
  Tween tw = DOScale(t, 4.0f, 0).OnComplete(Count());
  // Creating the tween applies nothing yet: even with no duration it waits for a frame, which
  // leaves time to chain setters and callbacks.
  EXPECT_TRUE(tw.IsPlaying());
  Frames(1);
  EXPECT_EQ(t->localScale(), Vector3(4, 4, 4));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWithoutCallbackAndKillCompleteJumpsToTheEnd) {
  Tween a = DOMove(t, {6, 0, 0}, 1).OnComplete(Count());
  Frames(10);
  // A plain Kill leaves the target wherever the last update put it, so this value must survive the
  // next 60 frames.
  Vector3 held = t->position();
  a.Kill();
  Frames(60);
  EXPECT_EQ(t->position(), held);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_FALSE(a.IsComplete());

  // With a 5 s delay and no frame run, this tween has never been updated; completing it must still
  // write the end value and run the callback.
  Tween b = DOMove(other, {0, 6, 0}, 1).SetDelay(5).OnComplete(Count());
  b.Kill(true);  // even before it started
  EXPECT_EQ(other->position(), Vector3(0, 6, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(b.IsComplete());
}

TEST_F(TweenTest, DOKillEndsEveryTweenOfItsTargetOnly) {
  DOMove(t, {1, 0, 0}, 1).OnComplete(Count());
  DOScale(t, 2.0f, 1).OnComplete(Count());
  Tween keep = DOMove(other, {1, 0, 0}, 1);
  // The return value is the number of tweens ended, here the move and the scale. Without the
  // second argument they stop where they are and run no callback.
  EXPECT_EQ(DOKill(t), 2);
  EXPECT_FALSE(IsTweening(t));
  EXPECT_TRUE(IsTweening(other));
  Frames(60);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(keep.IsComplete());

  DOScale(t, 5.0f, 1).OnComplete(Count());
  EXPECT_EQ(DOKill(t, true), 1);
  EXPECT_EQ(t->localScale(), Vector3(5, 5, 5));
  EXPECT_EQ(completions, 1);
  // A null target matches nothing and must not be taken to mean all tweens.
  EXPECT_EQ(DOKill(nullptr), 0);
}

TEST_F(TweenTest, DestroyedTargetEndsQuietly) {
  // The objects are fetched first because t and other must not be used once their owners are
  // destroyed; from then on only the handles and counters are checked.
  SceneObject* a = t->gameObject();
  SceneObject* b = other->gameObject();
  Tween ta = DOMove(t, {5, 0, 0}, 1).OnComplete(Count());
  Tween tb = DOShakePosition(other, 1, 1.0f).OnComplete(Count());
  Frames(5);
  Destroy(a);
  DestroyImmediate(b);
  Frames(2);
  EXPECT_FALSE(ta.IsPlaying());
  EXPECT_FALSE(tb.IsPlaying());
  EXPECT_FALSE(ta.IsComplete());
  ta.Kill(true);  // target gone: no callback either
  Frames(60);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(app.tweens().activeCount(), 0);
}

TEST_F(TweenTest, TweenDestroyingAnotherTweensTargetMidUpdate) {
  Ref<SceneObject> victim = other->gameObject();
  // OnUpdate runs on every frame, so the Ref is tested first: after the first call the object is
  // gone and must not be destroyed again.
  DOMove(t, {1, 0, 0}, 1).OnUpdate([victim] {
    if (victim) DestroyImmediate(victim.get());
  });
  DOMove(other, {1, 0, 0}, 1).OnComplete(Count());  // later in the list: must not touch freed memory
  Frames(70);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(t->position(), Vector3(1, 0, 0));
}

TEST_F(TweenTest, TimeScaleZeroHoldsTweens) {
  Tween tw = DOMove(t, {1, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(15);
  // The time scale is static state, not part of the tween, so it is set back to 1 below. The 120
  // frames in between add no tween time: 15 + 45 frames still make up the full second.
  Time::SetTimeScale(0);
  Frames(120);
  EXPECT_NEAR(t->position().x, 0.25f, kEps);
  EXPECT_TRUE(tw.IsPlaying());
  Time::SetTimeScale(1);
  Frames(45);
  EXPECT_TRUE(tw.IsComplete());
}

TEST_F(TweenTest, PauseHoldsAndPlayResumes) {
  Tween tw = DOMove(t, {1, 0, 0}, 1).SetEase(Ease::Linear);
  Frames(30);
  tw.Pause();
  Frames(30);
  // A paused tween is not playing but still active, which tells it apart from a killed one.
  EXPECT_FALSE(tw.IsPlaying());
  EXPECT_TRUE(tw.IsActive());
  EXPECT_NEAR(t->position().x, 0.5f, kEps);
  tw.Play();
  Frames(30);
  EXPECT_TRUE(tw.IsComplete());
}

TEST_F(TweenTest, LoopsRestartYoyoAndForever) {
  DOMoveX(t, 1, 0.5f).SetLoops(3).SetEase(Ease::Linear).OnComplete(Count());
  // One loop is 30 frames, so frame 40 is 10 frames into the second: 10 / 30 = 1/3.
  Frames(40);  // a third of the way into the second loop
  EXPECT_NEAR(t->position().x, 1.0f / 3, kEps);
  Frames(50);
  // All three loops end at frame 90, and the callback runs once for the whole tween, not once per
  // loop.
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t->position().x, 1.0f);

  DOMoveX(other, 1, 0.5f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
  Frames(45);  // halfway back
  EXPECT_NEAR(other->position().x, 0.5f, kEps);
  Frames(15);
  EXPECT_EQ(other->position().x, 0.0f);  // an even yoyo ends where it started

  Tween forever = DOScale(t, 2.0f, 0.1f).SetLoops(-1).OnComplete(Count());
  // 600 frames are 100 loops of 6 frames, none of which may count as a completion; the counter
  // keeps the 1 from the first tween.
  Frames(600);
  EXPECT_TRUE(forever.IsPlaying());
  forever.Kill(true);  // cannot complete: killed
  EXPECT_FALSE(forever.IsActive());
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksMayAddAndKillTweens) {
  // Chaining from OnComplete: the new tween starts on the next frame.
  Tween second;
  // This ends on frame 30 and its callback creates the next move, so the tween list grows while it
  // is being updated. The lambda captures locals by reference, which works because they outlive
  // the frames run below.
  DOMoveX(t, 1, 0.5f).OnComplete([&] { second = DOMoveX(t, 0, 0.5f).SetEase(Ease::Linear).OnComplete(Count()); });
  Tween victim = DOScale(other, 3.0f, 1).OnComplete(Count());
  // Kills a tween later in the list, and itself, from inside its update.
  Tween killer;
  // The killer is declared before it is assigned so that the lambda can refer to its own handle;
  // the handle is filled in before the first frame calls it.
  killer = DOMoveY(other, 1, 1).OnUpdate([&] {
    victim.Kill();
    killer.Kill();
  });
  Frames(30);
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_FALSE(victim.IsActive());
  EXPECT_FALSE(killer.IsActive());
  Frames(15);
  // The chained move is 15 of its 30 frames along, halfway from 1 back to 0.
  EXPECT_NEAR(t->position().x, 0.5f, kEps);
  Frames(15);
  // Only the chained move counts: the victim was killed, and the first move has a callback of its
  // own.
  EXPECT_EQ(completions, 1);

  // KillAll from inside a callback.
  DOMoveX(t, 5, 1).OnComplete(Count());
  // Fires after 6 frames, while the other move still has most of its second left, so that move
  // must end without adding to the counter.
  DOMoveX(other, 5, 0.1f).OnComplete([this] { app.tweens().KillAll(); });
  Frames(60);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(app.tweens().activeCount(), 0);
}

TEST_F(TweenTest, CallbackExceptionIsLoggedAndContained) {
  LogCapture log;
  DOMoveX(t, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
  // Has the same duration as the throwing tween, so both callbacks fall on the same frame and an
  // exception that escaped the first could stop this one.
  DOMoveX(other, 1, 0.1f).OnComplete(Count());
  Frames(10);
  EXPECT_TRUE(log.Contains("boom"));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, NullTargetGivesAnEmptyHandle) {
  LogCapture log;
  // The setters are chained on an empty handle, so each must accept one and do nothing; callers
  // need no check between the calls.
  Tween tw = DOMove(nullptr, {1, 0, 0}, 1).SetEase(Ease::Linear).OnComplete(Count());
  EXPECT_FALSE(tw);
  EXPECT_FALSE(tw.IsPlaying());
  tw.Kill(true);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(log.Contains("null target"));
}

// A plain TEST without the engine fixture, so no App exists here. The factory has to report that
// and return an empty handle.
TEST(TweenWithoutAppTest, FactoriesLogAndReturnEmptyHandles) {
  LogCapture log;
  float v = 0;
  Tween tw = DOTo([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1);
  EXPECT_FALSE(tw);
  EXPECT_TRUE(log.Contains("no App"));
  EXPECT_FALSE(IsTweening(nullptr));
}

// --- Shake ---------------------------------------------------------------------

struct ShakeTrace {
  std::vector<Vector3> offsets;  // one per frame
  // Longest offset from the given frame index on; 0 if no frames are left in that range.
  float maxDeviation(size_t from = 0) const {
    float m = 0;
    for (size_t i = from; i < offsets.size(); ++i) m = std::max(m, offsets[i].magnitude());
    return m;
  }
};

class ShakeTest : public TweenTest {
 protected:
  // Shakes `t` from (1, 2, 0) for 1 s, recording its offset every frame.
  ShakeTrace Shake(float strength, float randomness, bool fadeOut, Ease ease = Ease::OutQuad,
                   uint64_t seed = 3) {
    // The shake takes its directions from the shared random generator, so seeding must come before
    // the tween is created for a run to be repeatable.
    Random::InitState(seed);
    t->SetLocalPosition({1, 2, 0});
    // A vibrato of 10 over 1 s gives ten steps of 6 frames each, which the index arithmetic in the
    // tests depends on.
    Tween tw = DOShakePosition(t, 1, strength, 10, randomness, fadeOut).SetEase(ease);
    ShakeTrace trace;
    for (int i = 0; i < 60; ++i) {
      Frames(1);
      trace.offsets.push_back(t->localPosition() - Vector3(1, 2, 0));
    }
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 0));  // exactly back
    return trace;
  }
};

TEST_F(ShakeTest, ReturnsToStartAndStaysWithinStrength) {
  ShakeTrace trace = Shake(0.5f, 90, true);
  EXPECT_LE(trace.maxDeviation(), 0.5f + 1e-5f);
  EXPECT_GT(trace.maxDeviation(), 0.3f);  // it does shake
  for (Vector3 o : trace.offsets) EXPECT_EQ(o.z, 0.0f);  // a float strength keeps the depth
}

TEST_F(ShakeTest, StepsReachStrengthAtVibratoPerSecondWithoutFadeOut) {
  // Linear steps of 0.1 s: every step end lies at full strength.
  ShakeTrace trace = Shake(0.5f, 90, false, Ease::Linear);
  // Step 1 ends at index 5 and step 9 at index 53. The tenth is left out because it leads back to
  // the start, where the offset is zero.
  for (int step = 1; step <= 9; ++step) EXPECT_NEAR(trace.offsets[step * 6 - 1].magnitude(), 0.5f, 1e-3f);
}

TEST_F(ShakeTest, FadeOutShrinksTheStepsLinearly) {
  ShakeTrace trace = Shake(0.5f, 90, true, Ease::Linear);
  // Step 1 reaches the full 0.5, step 5 reaches 0.5 * (1 - 4 / 10) = 0.3 and step 9 reaches 0.1.
  for (int step = 1; step <= 9; ++step)
    EXPECT_NEAR(trace.offsets[step * 6 - 1].magnitude(), 0.5f * (1 - (step - 1) / 10.0f), 1e-3f);
  // The last 10% of the time: far smaller than at constant strength.
  ShakeTrace constant = Shake(0.5f, 90, false);
  // Index 54 is the first frame of the last step, so this compares the final six frames.
  EXPECT_LT(trace.maxDeviation(54), 0.5f * constant.maxDeviation(54));
}

TEST_F(ShakeTest, ZeroRandomnessGoesStraightBackAndForth) {
  ShakeTrace trace = Shake(0.5f, 0, false, Ease::Linear);
  Vector3 axis = trace.offsets[5].normalized();
  // The axis has unit length, so the cross product's magnitude is the offset's distance from that
  // line.
  for (Vector3 o : trace.offsets) EXPECT_NEAR(Vector3::Cross(axis, o).magnitude(), 0.0f, 1e-4f);
  // Indices 5 and 11 are the ends of the first two steps; a negative dot product puts them on
  // opposite sides of the start.
  EXPECT_LT(Vector3::Dot(trace.offsets[5], trace.offsets[11]), 0.0f);  // alternates sides
}

TEST_F(ShakeTest, SameSeedSamePath) {
  ShakeTrace a = Shake(0.5f, 90, true, Ease::OutQuad, 11);
  ShakeTrace b = Shake(0.5f, 90, true, Ease::OutQuad, 11);
  ShakeTrace c = Shake(0.5f, 90, true, Ease::OutQuad, 12);
  // Compared exactly, value by value: the second run must not depend on anything the first one
  // left behind.
  EXPECT_EQ(a.offsets, b.offsets);
  EXPECT_NE(a.offsets, c.offsets);
}

TEST_F(ShakeTest, ScaleShakeReturnsToStartScale) {
  // A start other than 1 shows that the shake returns to the scale it found, not to a default.
  t->SetLocalScale({2, 2, 2});
  Tween tw = DOShakeScale(t, 0.5f, Vector3(0.3f, 0.3f, 0));
  float maxDev = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    maxDev = std::max(maxDev, (t->localScale() - Vector3(2, 2, 2)).magnitude());
    EXPECT_EQ(t->localScale().z, 2.0f);
  }
  EXPECT_GT(maxDev, 0.1f);
  // Strength limits the length of the offset, not each axis: 0.3 on x and y at once would be about
  // 0.42 and fail.
  EXPECT_LE(maxDev, 0.3f + 1e-5f);
  EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
}

TEST_F(ShakeTest, KilledShakeStaysKillCompleteReturns) {
  t->SetLocalPosition({1, 2, 0});
  Tween a = DOShakePosition(t, 1, 0.5f);
  Frames(4);
  Vector3 held = t->localPosition();
  EXPECT_NE(held, Vector3(1, 2, 0));
  a.Kill();
  Frames(2);
  EXPECT_EQ(t->localPosition(), held);

  // The killed shake left the target off its start, so it is put back by hand before the second
  // shake reads its start value.
  t->SetLocalPosition({1, 2, 0});
  Tween b = DOShakePosition(t, 1, 0.5f);
  Frames(4);
  // A shake ends where it began, so completing it early means going back to the start.
  b.Kill(true);
  EXPECT_EQ(t->localPosition(), Vector3(1, 2, 0));
}

// --- Count-up --------------------------------------------------------------------

TEST_F(TweenTest, CountUpCallsTheSetterWithRisingValuesAndEndsOnTheEnd) {
  float shown = 10;
  std::vector<float> seen;
  Tween tw = DOTo([&] { return shown; }, [&](float v) { shown = v; seen.push_back(v); }, 110.0f, 0.5f)
                 .OnComplete(Count());
  Frames(40);
  // An assertion that stops the test, because front() and seen[14] below need the entries to
  // exist. Thirty calls are one per frame, with none after the end.
  ASSERT_EQ(seen.size(), 30u);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GT(seen.front(), 10.0f);
  EXPECT_NEAR(seen[14], 10 + 100 * 0.75f, 0.1f);  // OutQuad at the middle
  EXPECT_EQ(shown, 110.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tw.IsPlaying());
}

TEST_F(TweenTest, IntegerCountUpRoundsAndEndsExactly) {
  int coins = 0;
  std::vector<int> seen;
  DOTo([&] { return coins; }, [&](int v) { coins = v; seen.push_back(v); }, 1000, 1).SetEase(Ease::Linear);
  Frames(30);
  // The integer is rounded from a fraction each frame, so halfway may be off by one; the end may
  // not.
  EXPECT_NEAR(coins, 500, 1);
  Frames(30);
  EXPECT_EQ(coins, 1000);
  // is_sorted accepts equal neighbours, so a rounded value may repeat but not fall.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenTest, CountUpTiedToAnObjectEndsWithIt) {
  float v = 0;
  // The lambdas touch only a local float, so nothing but SetTarget links this count-up to the
  // object's lifetime.
  Tween tw = DOTo([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1).SetTarget(t->gameObject()).OnComplete(Count());
  EXPECT_TRUE(IsTweening(t->gameObject()));
  Frames(10);
  float held = v;
  DestroyImmediate(t->gameObject());
  Frames(60);
  EXPECT_EQ(v, held);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, AppTeardownKillsTweensWithoutCallbacks) {
  // Declared outside the block because the callback refers to it and the App is torn down at the
  // block's end.
  int calls = 0;
  {
    App inner;
    SceneObject* o = SceneManager::activeScene()->CreateObject("o");
    DOMove(o->transform(), {1, 0, 0}, 1).OnComplete([&] { ++calls; });
    // One frame of 60, so the tween is under way but unfinished when the App goes away.
    inner.Step(1.0f / 60);
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace ng::test
