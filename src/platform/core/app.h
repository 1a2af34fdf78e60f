// The frame loop. One App is current at a time; it owns the clock, the
// behaviour registry, routines, tweens, the scenes and the destroy queue.
//
// Frame order: Start for new behaviours; 0..n fixed steps of 0.02 s
// (FixedUpdate, fixed-step hooks such as the physics step and its trigger
// callbacks, routines waiting for the physics step); Start for behaviours made
// during the fixed steps; pre-update hooks (input, UI events); Update;
// routines waiting on time, frames and conditions; tweens; LateUpdate; render
// hooks; end-of-frame destruction and scene loads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/behaviour_registry.h"
#include "platform/core/scene.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"

namespace ng {

class TweenRunner;

enum class FramePhase { FrameStart, FixedStep, PreUpdate, Render, EndOfFrame };

struct AppConfig {
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  uint64_t seed = 1;
};

class App {
 public:
  explicit App(AppConfig config = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The App running now; nullptr outside one.
  static App* current();

  // One frame of `frameSeconds` real time.
  void Step(float frameSeconds);
  // Frames of `frameSeconds` until `seconds` of real time have passed.
  void Advance(float seconds, float frameSeconds = 1.0f / 60.0f);

  // Runs `hook` in `phase` of every frame until removed; returns its id.
  int AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(int id);

  bool inFrame() const { return inFrame_; }
  GameClock& clock() { return clock_; }
  BehaviourRegistry& behaviours() { return behaviours_; }
  RoutineScheduler& routines() { return routines_; }
  TweenRunner& tweens() { return *tweens_; }
  SceneManager& scenes() { return *scenes_; }

  // End-of-frame destruction queue.
  void QueueDestroy(SceneObject* o, float delaySeconds);
  void QueueDestroy(Component* c);
  void FlushDestroyQueue();

 private:
  void RunHooks(FramePhase phase);

  struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
  };
  struct DelayedDestroy {
    Ref<SceneObject> object;
    double at;
  };

  GameClock clock_;
  BehaviourRegistry behaviours_;
  RoutineScheduler routines_;
  std::unique_ptr<TweenRunner> tweens_;
  std::unique_ptr<SceneManager> scenes_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::vector<Ref<SceneObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;
  bool inFrame_ = false;
  App* previous_ = nullptr;
};

}  // namespace ng
