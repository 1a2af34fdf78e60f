// Timed routines as C++20 coroutines, owned by a behaviour:
//
//   Routine Foo::Blink() { for (int i = 0; i < 3; ++i) { Flip(); co_await Wait(0.1f); } }
//   StartRoutine(Blink());
//
// Starting runs the first step at once. Waits count scaled time, so a time
// scale of 0 holds them. Every routine of a behaviour ends when its object is
// deactivated or destroyed. `co_await OtherRoutine()` runs a nested routine
// on the same behaviour and resumes when it completes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace ng {

class Behaviour;
class RoutineState;

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Awaiting a routine runs it nested (see above).
  struct Awaiter {
    Handle child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() && {
    Awaiter a{handle_};
    handle_ = {};
    return a;
  }

  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

// A started routine; empty when the start failed.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
  // True until the routine completes or is stopped.
  bool running() const;
  std::shared_ptr<RoutineState> state() const { return state_.lock(); }

 private:
  std::weak_ptr<RoutineState> state_;
};

enum class WaitKind { None, Seconds, Realtime, NextFrame, PhysicsStep, Until, Child };

class RoutineState {
 public:
  Routine::Handle handle;
  Behaviour* owner = nullptr;  // cleared when the owner goes
  WaitKind wait = WaitKind::None;
  double resumeAt = 0;
  int64_t armedFrame = 0;      // frame in which the current wait began
  int64_t armedFixedStep = 0;  // fixed step count when the current wait began
  std::function<bool()> condition;
  RoutineState* parent = nullptr;  // routine awaiting this one
  RoutineState* child = nullptr;   // nested routine this one awaits
  bool running = false;            // inside resume()
  bool stopRequested = false;
  bool finished = false;
};

// Seconds of scaled time.
struct Wait {
  float seconds;
  explicit Wait(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Seconds of unscaled time (goes on while the time scale is 0).
struct WaitRealtime {
  float seconds;
  explicit WaitRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes in the next frame, after Update.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes right after the next physics step's trigger callbacks.
struct NextPhysicsStep {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes after Update in the first later frame where `condition` holds.
// g++ 12 destroys a closure temporary inside a co_await expression twice, so
// a condition that owns something (captures a shared_ptr or a string by
// value) must be named first:
//   auto ready = [fetch] { return fetch->isDone(); };
//   co_await WaitUntil(ready);
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Runs routines; owned by the App.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  // Starts on `owner` (must be active in a loaded scene) and runs the first step.
  RoutineHandle Start(Behaviour* owner, Routine::Handle h);
  void Stop(RoutineState* s);
  void StopAllOf(Behaviour* owner);
  // Resumes waits on seconds, frames and conditions (after Update).
  void ResumeFrameWaiters();
  // Resumes waits on the physics step (after the step's trigger callbacks).
  void ResumePhysicsWaiters();
  size_t runningCount() const;
  void Clear();

 private:
  friend struct Routine::Awaiter;
  RoutineState* StartState(Behaviour* owner, Routine::Handle h, std::shared_ptr<RoutineState>* out);
  void Resume(RoutineState* s);
  // Ends `s`; a completed routine resumes the routine awaiting it.
  void Finish(RoutineState* s, bool completed);
  void Compact();

  std::vector<std::shared_ptr<RoutineState>> states_;
  bool dirty_ = false;
  int resumeDepth_ = 0;
};

}  // namespace ng
