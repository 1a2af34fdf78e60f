// Tweens: values of scene objects (or any float/int) driven towards an end
// value over scaled time, with an ease, a delay, loops and callbacks, after
// the original engine's tween library:
//
//   DOMove(transform(), {0, 3, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Arrive(); });
//   DOKill(transform());
//
// The App's TweenRunner advances every tween once per frame, after Update's
// routines and before LateUpdate, by the frame's scaled time (time scale 0
// holds them). A tween reads its start value when it starts (its first update
// after the delay), writes exactly its end value when it completes, calls
// OnComplete once and is removed. A tween whose target is destroyed ends
// quietly at its next update: no write, no callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/time/ease.h"

namespace ng {

class Object;
class Transform;
class TweenState;

// Fast: the shortest way to the end rotation, per Euler axis. FastBeyond360:
// the Euler angles run numerically from the current ones (as read, 0..360) to
// the given end, so (0,0,0) -> (0,0,360) turns once round and 720 twice.
enum class RotateMode { Fast, FastBeyond360 };

// Restart: every loop runs start -> end. Yoyo: odd loops run back end -> start.
enum class LoopType { Restart, Yoyo };

// A handle to a tween; copies share it. An empty handle (from a failed
// factory) ignores setters and reads as neither playing nor complete. Setters
// return the handle, so they chain; settings that shape the start (delay,
// relative) only count before the tween has started.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  // Default Ease::OutQuad.
  Tween SetEase(Ease ease) const;
  // Scaled seconds to wait before starting (and reading the start value).
  Tween SetDelay(float seconds) const;
  // Runs `loops` times (-1: for ever; 0 counts as 1). A tween that loops for
  // ever never completes: Kill(true) just kills it.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  // The end value is an offset from the start value (for rotations: degrees
  // to turn, the full way).
  Tween SetRelative(bool relative = true) const;
  // The object the tween belongs to (DOKill, IsTweening, ends when it is
  // destroyed). Transform tweens start with their transform as target.
  Tween SetTarget(const Object* target) const;
  // Called once when the tween completes (not when it is killed).
  Tween OnComplete(std::function<void()> callback) const;
  // Called after every update that wrote a value, the completing one included.
  Tween OnUpdate(std::function<void()> callback) const;

  // Ends the tween now. With `complete` it first jumps to the end: writes the
  // end value and calls OnComplete (unless the target is gone or it loops for ever).
  void Kill(bool complete = false) const;
  void Pause() const;
  void Play() const;

  // Not yet completed or killed (paused tweens included).
  bool IsActive() const;
  // Active and not paused (a tween waiting out its delay is playing).
  bool IsPlaying() const;
  // Reached its end (normally or by Kill(true)).
  bool IsComplete() const;
  // Scaled seconds played in the current loop (0 during the delay).
  float Elapsed() const;
  float Duration() const;

  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<TweenState>& state() const { return state_; }

 private:
  std::shared_ptr<TweenState> state_;
};

// The active tweens of one App (App::current()->tweens()).
class TweenRunner {
 public:
  TweenRunner();
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  // Advances every tween that was active when the call began by `dt` scaled
  // seconds. Tweens added during the call (from callbacks) start next frame;
  // tweens killed during it are skipped; ended tweens are removed after it.
  void Update(float dt);
  // Kills every tween (with `complete`, completes each first, see Tween::Kill).
  void KillAll(bool complete = false);
  // Kills the tweens whose target is `target`; returns how many.
  int Kill(const Object* target, bool complete = false);
  // True while some active tween has `target` as its target.
  bool IsTweening(const Object* target) const;
  // Active tweens (not yet completed or killed).
  int activeCount() const;

  // Registers a new tween; factories call this.
  Tween Add(std::shared_ptr<TweenState> state);

 private:
  void RemoveEnded();

  std::vector<std::shared_ptr<TweenState>> tweens_;
  int busy_ = 0;  // depth of Update/Kill calls; ended tweens are removed at 0
};

// --- Factories -------------------------------------------------------------
// Each returns the running tween (an empty handle, after logging, when
// `target` is null or no App is current). Durations are scaled seconds.

// World position to `end`.
Tween DOMove(Transform* target, Vector3 end, float duration);
// World position x (or y) alone; the other axes are left as they are each frame.
Tween DOMoveX(Transform* target, float end, float duration);
Tween DOMoveY(Transform* target, float end, float duration);
// Local position.
Tween DOLocalMove(Transform* target, Vector3 end, float duration);
Tween DOLocalMoveX(Transform* target, float end, float duration);
Tween DOLocalMoveY(Transform* target, float end, float duration);
// Local scale to `end` (or to (end, end, end)).
Tween DOScale(Transform* target, Vector3 end, float duration);
Tween DOScale(Transform* target, float end, float duration);
// World (or local) rotation to the Euler angles `endEuler` in degrees.
Tween DORotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform* target, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);

// Shakes the local position (or local scale) around its value at the start:
// `vibrato` steps per second (at least 2 in all), each to a point at
// `strength` (per axis) from the start, in a direction within `randomness`
// degrees of the opposite of the previous one (0: straight back and forth).
// With `fadeOut` the step size falls linearly to 0 over the duration, else it
// stays `strength`. The last step returns exactly to the start. Directions are
// in the x-y plane (a z strength adds a tilt within `randomness`); the float
// overload of the position shake leaves z alone, that of the scale shakes all
// three axes. The ease (default OutQuad) applies within each step. Random
// directions come from ng::Random, drawn when the shake is made. A killed
// shake stays where it is; Kill(true) puts the value back at the start.
Tween DOShakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakePosition(Transform* target, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform* target, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

// A number from getter() (read at the start) to `end`: calls setter with the
// eased value every frame, exactly `end` at the end. No target unless
// SetTarget ties it to an object; then it runs until complete or killed.
Tween DOTo(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
// Integers: the eased value rounded to nearest (ties to even).
Tween DOTo(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);

// Kills every tween whose target is `target` (with `complete`, completing
// each first); returns how many. Harmless on null or without an App.
int DOKill(const Object* target, bool complete = false);
// True while some active tween has `target` as its target.
bool IsTweening(const Object* target);

}  // namespace ng
