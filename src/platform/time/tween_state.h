// Inside of a tween, shared by the runner and the value kinds (move, scale,
// rotate, shake, number). Not for game code: use the Tween handle.
//
// Timeline: a tween waits out its delay, then starts (Capture reads the start
// value) and plays `position` from 0 to `duration` once per loop. Every update
// writes the value for the current position (Apply); the completing update
// writes the end of the last loop, then calls OnUpdate and OnComplete.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/object.h"
#include "platform/core/transform.h"
#include "platform/time/ease.h"
#include "platform/time/tween.h"

namespace ng {

class TweenState {
 public:
  explicit TweenState(float seconds) : duration(seconds > 0 ? seconds : 0) {}
  virtual ~TweenState() = default;
  TweenState(const TweenState&) = delete;
  TweenState& operator=(const TweenState&) = delete;

  // One frame of `dt` scaled seconds.
  void Advance(float dt);
  // See Tween::Kill.
  void Kill(bool complete);

  bool ended() const { return complete || killed; }
  // The tween's own target (if any) and the object it writes to still exist.
  bool Alive() const { return (!hasTarget || target.object() != nullptr) && ValueOwnerAlive(); }
  bool HasTarget(const Object* o) const { return hasTarget && target.object() == o; }

  // Settings.
  float duration;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;  // < 0: for ever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool hasTarget = false;
  RefBase target;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;

  // Progress.
  float delayElapsed = 0;
  float position = 0;  // within the current loop
  int64_t completedLoops = 0;
  bool started = false;
  bool paused = false;
  bool complete = false;
  bool killed = false;

 protected:
  // The object the value lives on still exists (a transform tween's transform).
  virtual bool ValueOwnerAlive() const { return true; }
  // Reads the start value and works out the change; runs once, at the start.
  virtual void Capture() = 0;
  // Writes the value at `pos` in [0, duration] along one forward run.
  virtual void Apply(float pos) = 0;
  // The eased progress at `pos`; exactly 0 at 0 and 1 at the end.
  float Eased(float pos) const { return duration > 0 ? Evaluate(ease, pos / duration) : 1.0f; }

 private:
  void Begin();
  void Finish();
  // The forward position for `pos` in loop number `loop` (Yoyo runs odd loops back).
  float LoopPosition(float pos, int64_t loop) const;
  void Call(std::function<void()>& callback, const char* what);
};

// A tween that writes to a transform; the transform is also its target.
class TransformTween : public TweenState {
 public:
  TransformTween(Transform* t, float seconds) : TweenState(seconds), transform(t) {
    target.Set(t);
    hasTarget = true;
  }

 protected:
  bool ValueOwnerAlive() const override { return static_cast<bool>(transform); }
  Ref<Transform> transform;
};

// Registers `state` with the current App's runner. Without an App it logs
// and returns an empty handle (`factory` names the caller in the message).
Tween StartTween(std::shared_ptr<TweenState> state, const char* factory);

}  // namespace ng
