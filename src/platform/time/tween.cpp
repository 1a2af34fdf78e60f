/*
 * Plays tweens. StartTween hands a state to the current App's runner, and TweenRunner::Update
 * advances each one by the frame time; TweenState turns that into delay, position in the loop and
 * loop count, then calls Apply. Tween is a handle on the same shared state, so its setters act on
 * the tween being played. Ended states stay in the vector until no loop over it is active, since
 * callbacks may start or kill tweens.
 */
#include "platform/time/tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/time/tween_state.h"

namespace ng {

// --- Timeline ----------------------------------------------------------------

namespace {
// Frame times that sum to a duration in floats (60 x 1/60 = 0.99999994) reach it.
constexpr float kSlack = 1e-5f;
}  // namespace

void TweenState::Advance(float dt) {
  if (ended()) return;
  if (!Alive()) {
    killed = true;  // quietly: no write, no callback
    return;
  }
  if (paused) return;
  // Written as a negation so that NaN also becomes 0 and cannot spoil `position`.
  if (!(dt > 0)) dt = 0;
  if (!started) {
    delayElapsed += dt;
    if (delayElapsed + kSlack < delay) return;
    dt = std::max(delayElapsed - delay, 0.0f);  // the rest of the frame plays
    Begin();
  }
  position += dt;
  // Must come before the division by `duration` below; such a tween finishes on its first step,
  // even with endless loops.
  if (duration <= 0) {
    Finish();
    return;
  }
  if (position + kSlack >= duration) {
    // A long frame may pass several loops: position 1.2 at duration 0.5 gives 2 passed loops and
    // leaves 0.2.
    const auto passed = std::max<int64_t>(1, static_cast<int64_t>((position + kSlack) / duration));
    if (loops >= 0 && completedLoops + passed >= loops) {
      Finish();
      return;
    }
    completedLoops += passed;
    // The slack can end a loop a hair early: 0.999995 of 1 s counts as passed and would leave a
    // negative position without the clamp.
    position = std::clamp(position - static_cast<float>(passed) * duration, 0.0f, duration);
  }
  Apply(LoopPosition(position, completedLoops));
  if (onUpdate) Call(onUpdate, "OnUpdate");
}

// Endless loops have no final value, so they are killed where they stand even when completion is
// asked for. A tween still in its delay goes through Begin first, so that Capture has run before
// Finish applies the end.
void TweenState::Kill(bool completeFirst) {
  if (ended()) return;
  if (completeFirst && loops >= 0 && Alive()) {
    if (!started) Begin();
    Finish();
  } else {
    killed = true;
  }
}

void TweenState::Begin() {
  started = true;
  // SetLoops never stores 0, so this covers a state whose count was set in another way.
  if (loops == 0) loops = 1;
  Capture();
}

void TweenState::Finish() {
  // Set before the callbacks, so that IsComplete is already true inside them.
  complete = true;
  // The last loop decides where a Yoyo ends: with 2 loops it is loop 1, which is odd and ends at
  // position 0; with 3 it is loop 2, which ends at `duration`.
  const int64_t lastLoop = loops > 0 ? loops - 1 : 0;
  Apply(LoopPosition(duration, lastLoop));
  position = duration;
  completedLoops = lastLoop + 1;
  if (onUpdate) Call(onUpdate, "OnUpdate");
  if (onComplete) {
    std::function<void()> callback;
    callback.swap(onComplete);  // once; also frees what it captured
    Call(callback, "OnComplete");
  }
}

// Odd loops of a Yoyo run backwards: at duration 2, position 0.5 in loop 1 becomes 1.5.
float TweenState::LoopPosition(float pos, int64_t loop) const {
  return loopType == LoopType::Yoyo && (loop & 1) ? duration - pos : pos;
}

void TweenState::Call(std::function<void()>& callback, const char* what) {
  // Swapped out while it runs, so the callback may replace itself safely.
  std::function<void()> running;
  running.swap(callback);
  // An exception that got past here during a runner loop would leave busy_ raised, and ended
  // tweens would no longer be removed.
  try {
    running();
  } catch (const std::exception& e) {
    Log::Error(std::string("tween ") + what + " threw: " + e.what());
  } catch (...) {
    Log::Error(std::string("tween ") + what + " threw an unknown exception");
  }
  // The old callback goes back only if the slot is still empty; one set during the call stays.
  if (!callback) callback.swap(running);
}

// --- Handle --------------------------------------------------------------------

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Dropped once started, because Advance reads the delay only before that.
  if (state_ && !state_->started) state_->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  if (state_ && !state_->ended()) {
    // Any negative count is stored as -1, for endless, and 0 becomes 1.
    state_->loops = loops < 0 ? -1 : std::max(loops, 1);
    state_->loopType = type;
  }
  return *this;
}

Tween Tween::SetRelative(bool relative) const {
  if (state_ && !state_->started) state_->relative = relative;
  return *this;
}

Tween Tween::SetTarget(const Object* target) const {
  if (state_) {
    state_->target.Set(target);
    state_->hasTarget = target != nullptr;
  }
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (state_ && !state_->ended()) state_->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
  if (state_ && !state_->ended()) state_->onUpdate = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (state_) state_->Kill(complete);
}

void Tween::Pause() const {
  if (state_) state_->paused = true;
}

void Tween::Play() const {
  if (state_) state_->paused = false;
}

bool Tween::IsActive() const { return state_ && !state_->ended(); }
bool Tween::IsPlaying() const { return IsActive() && !state_->paused; }
bool Tween::IsComplete() const { return state_ && state_->complete; }
// Time within the current loop, not over all loops; it stays 0 during the delay.
float Tween::Elapsed() const { return state_ && state_->started ? state_->position : 0.0f; }
float Tween::Duration() const { return state_ ? state_->duration : 0.0f; }

// --- Runner --------------------------------------------------------------------

TweenRunner::TweenRunner() { tweens_.reserve(64); }
TweenRunner::~TweenRunner() = default;

// Runner and handle share the state. A tween added from a callback during Update is first advanced
// by the next Update.
Tween TweenRunner::Add(std::shared_ptr<TweenState> state) {
  if (state) tweens_.push_back(state);
  return Tween(std::move(state));
}

void TweenRunner::Update(float dt) {
  ++busy_;
  // Index loop over the tweens present at the start: callbacks may append
  // (the vector may move its elements, the states stay put) or kill.
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenState* s = tweens_[i].get();
    s->Advance(dt);
  }
  --busy_;
  // A callback may call Kill or KillAll on this runner, raising busy_ to 2 and back to 1; only the
  // outermost call erases, so the indices of the loops in progress hold.
  if (busy_ == 0) RemoveEnded();
}

void TweenRunner::KillAll(bool complete) {
  ++busy_;
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) tweens_[i]->Kill(complete);
  --busy_;
  if (busy_ == 0) RemoveEnded();
}

int TweenRunner::Kill(const Object* target, bool complete) {
  // A null target matches nothing, rather than the tweens that have no target.
  if (!target) return 0;
  int killed = 0;
  ++busy_;
  const size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    TweenState* s = tweens_[i].get();
    // Ended tweens may still be in the vector, so they are passed over and not counted.
    if (!s->ended() && s->HasTarget(target)) {
      s->Kill(complete);
      ++killed;
    }
  }
  --busy_;
  if (busy_ == 0) RemoveEnded();
  return killed;
}

bool TweenRunner::IsTweening(const Object* target) const {
  if (!target) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [target](const auto& s) { return !s->ended() && s->HasTarget(target); });
}

int TweenRunner::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->ended(); }));
}

void TweenRunner::RemoveEnded() {
  // Gives up only the runner's share; a Tween handle still held keeps its state readable.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& s) { return s->ended(); });
}

// --- Free functions --------------------------------------------------------------

Tween StartTween(std::shared_ptr<TweenState> state, const char* factory) {
  App* app = App::current();
  // The empty Tween returned here ignores every setter, so a caller's chained calls still work.
  if (!app) {
    Log::Error(std::string(factory) + ": no App is running; the tween is ignored");
    return Tween();
  }
  return app->tweens().Add(std::move(state));
}

int DOKill(const Object* target, bool complete) {
  App* app = App::current();
  return app ? app->tweens().Kill(target, complete) : 0;
}

bool IsTweening(const Object* target) {
  App* app = App::current();
  return app && app->tweens().IsTweening(target);
}

}  // namespace ng
