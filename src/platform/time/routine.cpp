/*
 * Runs coroutines one step at a time. Starting one gives it a RoutineState and runs it to its
 * first suspension, where the awaiter records what it waits for; a later pass of
 * ResumeFrameWaiters or ResumePhysicsWaiters resumes it when due. Finish destroys the coroutine
 * frame but leaves the state in the list for Compact, because raw pointers to it may still be in
 * use. Awaiters and passes need a current App, whose clock they read.
 */
#include "platform/time/routine.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/component.h"
#include "platform/core/log.h"

namespace ng {
namespace {
// Float frame times summed in double land a hair short of round waits.
constexpr double kTimeEpsilon = 1e-5;

RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }
GameClock& Clock() { return App::current()->clock(); }

// Records when the wait began, so it cannot end in the same pass. In frame 10 it stores 10, and
// the routine is skipped until frameCount is 11; between frames, with frameCount at 11, it also
// stores 10, so frame 11 can resume it.
void Arm(RoutineState* s, WaitKind kind) {
  s->wait = kind;
  // Between frames, the coming frame already counts as "the next one".
  s->armedFrame = App::current()->inFrame() ? Clock().frameCount : Clock().frameCount - 1;
  s->armedFixedStep = Clock().fixedStepCount;
}
}  // namespace

// Swallowing the exception lets the coroutine reach its final suspend, so Resume treats it as
// completed and a routine awaiting it goes on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an unknown exception");
  }
}

bool RoutineHandle::running() const {
  auto s = state_.lock();
  return s && !s->finished;
}

// Even Wait(0) lasts until a later frame, since armedFrame is tested before the time.
void Wait::await_suspend(Routine::Handle h) const {
  RoutineState* s = StateOf(h);
  Arm(s, WaitKind::Seconds);
  s->resumeAt = Clock().time + seconds;
}

void WaitRealtime::await_suspend(Routine::Handle h) const {
  RoutineState* s = StateOf(h);
  Arm(s, WaitKind::Realtime);
  s->resumeAt = Clock().unscaledTime + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const { Arm(StateOf(h), WaitKind::NextFrame); }

void NextPhysicsStep::await_suspend(Routine::Handle h) const { Arm(StateOf(h), WaitKind::PhysicsStep); }

void WaitUntil::await_suspend(Routine::Handle h) {
  RoutineState* s = StateOf(h);
  Arm(s, WaitKind::Until);
  s->condition = std::move(condition);
}

bool Routine::Awaiter::await_suspend(Handle parent) {
  RoutineState* p = StateOf(parent);
  RoutineScheduler& sched = App::current()->routines();
  // Keeps the child's state alive for the checks below, whatever its first step did to the
  // scheduler's list.
  std::shared_ptr<RoutineState> keep;
  RoutineState* c = sched.StartState(p->owner, child, &keep);
  child = {};
  if (p->stopRequested) return true;  // suspend so that the stop completes
  // No parent was linked yet, so Finish could not resume this routine; returning false does.
  if (c->finished) return false;      // ran to its end at once: carry on
  Arm(p, WaitKind::Child);
  c->parent = p;
  p->child = c;
  return true;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine::Handle h) {
  std::shared_ptr<RoutineState> keep;
  StartState(owner, h, &keep);
  return RoutineHandle(keep);
}

RoutineState* RoutineScheduler::StartState(Behaviour* owner, Routine::Handle h, std::shared_ptr<RoutineState>* out) {
  auto s = std::make_shared<RoutineState>();
  s->handle = h;
  s->owner = owner;
  h.promise().state = s.get();
  // Listed with the scheduler and the owner before the first step, so that a StopAllOf called from
  // within that step finds it.
  states_.push_back(s);
  if (owner) owner->routines_.push_back(s.get());
  *out = s;
  Resume(s.get());
  return s.get();
}

void RoutineScheduler::Resume(RoutineState* s) {
  // Cleared before the step, because the step's next co_await sets them again.
  s->wait = WaitKind::None;
  s->condition = nullptr;
  // While this is set, Stop only leaves a request, as a coroutine frame must not be destroyed
  // while it executes.
  s->running = true;
  ++resumeDepth_;
  s->handle.resume();
  --resumeDepth_;
  s->running = false;
  // A stop request wins over a normal end: the routine then counts as not completed and its parent
  // is not resumed.
  if (s->stopRequested || s->handle.done()) Finish(s, !s->stopRequested);
}

void RoutineScheduler::Finish(RoutineState* s, bool completed) {
  if (s->finished) return;
  // Set first, so that a Stop or Finish reached from destructors in the coroutine frame returns at
  // once.
  s->finished = true;
  s->wait = WaitKind::None;
  s->condition = nullptr;
  if (Behaviour* owner = s->owner) {
    auto& list = owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), s), list.end());
    s->owner = nullptr;
  }
  // Only the link is cut: the child is not ended here and runs on by itself unless it is stopped
  // too.
  if (s->child) {
    s->child->parent = nullptr;
    s->child = nullptr;
  }
  RoutineState* parent = s->parent;
  s->parent = nullptr;
  if (parent) parent->child = nullptr;
  if (s->handle) {
    Routine::Handle h = s->handle;
    s->handle = {};
    h.destroy();
  }
  dirty_ = true;
  // Comes last, when the child is fully unlinked, since the parent's next step may await another
  // routine.
  if (completed && parent && !parent->finished && parent->wait == WaitKind::Child) Resume(parent);
}

void RoutineScheduler::Stop(RoutineState* s) {
  if (!s || s->finished) return;
  if (s->running) {
    s->stopRequested = true;  // finished when its current step suspends
    return;
  }
  Finish(s, false);
}

void RoutineScheduler::StopAllOf(Behaviour* owner) {
  // A copy, because Finish erases from the owner's own list.
  std::vector<RoutineState*> list = owner->routines_;
  for (RoutineState* s : list) {
    Stop(s);
    // A running routine was only asked to stop; without this its later Finish would reach for an
    // owner that may be gone.
    s->owner = nullptr;
  }
  owner->routines_.clear();
}

void RoutineScheduler::ResumeFrameWaiters() {
  const GameClock& c = Clock();
  // Routines started during the pass are appended beyond n and wait for the next one. Indices stay
  // valid when the vector grows.
  const size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (s->finished || s->running || s->armedFrame >= c.frameCount) continue;
    bool due = false;
    switch (s->wait) {
      case WaitKind::Seconds: due = c.time + kTimeEpsilon >= s->resumeAt; break;
      case WaitKind::Realtime: due = c.unscaledTime + kTimeEpsilon >= s->resumeAt; break;
      case WaitKind::NextFrame: due = true; break;
      case WaitKind::Until: due = s->condition && s->condition(); break;
      default: break;
    }
    // The condition may itself have stopped this routine, hence the second look at `finished`.
    if (due && !s->finished) Resume(s);
  }
  Compact();
}

void RoutineScheduler::ResumePhysicsWaiters() {
  const GameClock& c = Clock();
  const size_t n = states_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = states_[i].get();
    if (s->finished || s->running || s->wait != WaitKind::PhysicsStep) continue;
    // A wait begun at step count 5 stores 5 and is due once the count is 6.
    if (s->armedFixedStep < c.fixedStepCount) Resume(s);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  // Nothing is erased while a step is being resumed, as the callers up the stack still hold
  // pointers and indices.
  if (!dirty_ || resumeDepth_ > 0) return;
  states_.erase(std::remove_if(states_.begin(), states_.end(), [](const auto& s) { return s->finished; }),
                states_.end());
  dirty_ = false;
}

size_t RoutineScheduler::runningCount() const {
  return static_cast<size_t>(std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->finished; }));
}

void RoutineScheduler::Clear() {
  for (auto& s : states_)
    if (!s->finished && !s->running) Finish(s.get(), false);
  states_.clear();
  dirty_ = false;
}

}  // namespace ng
