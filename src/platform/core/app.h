// The frame loop. One App is current at a time; it owns the clock, the
// behaviour registry, routines, tweens, the scenes, the destroy queue, the
// physics world, the input state, UI event routing, the enabled cameras and
// canvases, the screen and the audio backend. Engine facades (Physics2D,
// Input, Camera::main, Screen...) read the current App's, so two Apps in one
// process never see each other's.
//
// Frame order: input frame start (events injected since the last frame take
// effect); HTTP transfers moved on; frame-start hooks; Start for new behaviours; 0..n fixed steps of
// 0.02 s (FixedUpdate, the physics step and its trigger callbacks, fixed-step
// hooks, routines waiting for the physics step); Start for behaviours made
// during the fixed steps; key hooks (shortcuts such as Escape, before the UI
// can take the keys); UI events; pointer events on 3D box colliders (press,
// drag, release; after the UI, so a widget in front takes the press);
// pre-update hooks; Update; routines waiting on time, frames and conditions;
// tweens; LateUpdate; render hooks; end-of-frame destruction and scene loads.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/behaviour_registry.h"
#include "platform/core/enabled_list.h"
#include "platform/core/scene.h"
#include "platform/time/clock.h"
#include "platform/time/routine.h"

namespace ng {

class AudioBackend;
class Camera;
class BoxCollider;
class Canvas;
class ColliderPointer;
class HttpClient;
class InputState;
class PhysicsWorld;
class TweenRunner;
class UiEventRouting;
struct ScreenMetrics;

enum class FramePhase { FrameStart, FixedStep, Keys, PreUpdate, Render, EndOfFrame };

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
  PhysicsWorld& physics() { return *physics_; }
  const PhysicsWorld& physics() const { return *physics_; }
  InputState& input() { return *input_; }
  UiEventRouting& uiEvents() { return *uiEvents_; }
  EnabledList<Camera>& cameras() { return cameras_; }
  EnabledList<Canvas>& canvases() { return canvases_; }
  // The 3D box colliders taking part, in the order they joined.
  EnabledList<BoxCollider>& boxColliders() { return boxColliders_; }
  ScreenMetrics& screen() { return *screen_; }
  // The backend every audio source tells what it plays; nullptr: silent. Not owned.
  AudioBackend* audioBackend() const { return audioBackend_; }
  // The HTTP client of this App, made on first use; polled at every frame's start.
  HttpClient& http();
  void SetAudioBackend(AudioBackend* backend) { audioBackend_ = backend; }

  // Asks the frame loop that drives this App to end (the game's quit button).
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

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
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<UiEventRouting> uiEvents_;
  EnabledList<Camera> cameras_;
  EnabledList<Canvas> canvases_;
  EnabledList<BoxCollider> boxColliders_;
  std::unique_ptr<ColliderPointer> colliderPointer_;
  std::unique_ptr<ScreenMetrics> screen_;
  AudioBackend* audioBackend_ = nullptr;
  std::unique_ptr<HttpClient> http_;
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::vector<Ref<SceneObject>> destroyObjects_;
  std::vector<Ref<Component>> destroyComponents_;
  std::vector<DelayedDestroy> delayedDestroys_;
  bool inFrame_ = false;
  bool quitRequested_ = false;
  App* previous_ = nullptr;
};

}  // namespace ng
