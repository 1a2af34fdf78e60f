/*
 * Drives one engine frame at a time: Step calls the subsystems in a fixed order, with gCurrent
 * pointing at this App so that code reached from any of them finds its state through current().
 * Work that would disturb a running pass is only recorded. Removed hooks stay as empty entries
 * until Step erases them, and destroy requests wait in queues that FlushDestroyQueue empties
 * between the Render and EndOfFrame hooks.
 */
#include "platform/core/app.h"

#include <algorithm>

#include "platform/core/objects.h"
#include "platform/core/random.h"
#include "platform/input/input_state.h"
#include "platform/net/http_client.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider_pointer.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/time/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_routing.h"

namespace ng {
namespace {
App* gCurrent = nullptr;
}

App* App::current() { return gCurrent; }

HttpClient& App::http() {
  if (!http_) http_ = std::make_unique<HttpClient>();
  return *http_;
}

App::App(AppConfig config) : previous_(gCurrent) {
  // Set before the parts are built, so a constructor that asks for current() gets this App.
  // previous_ already holds the App to give back.
  gCurrent = this;
  clock_.fixedDeltaTime = config.fixedDeltaTime;
  clock_.maximumDeltaTime = config.maximumDeltaTime;
  Random::InitState(config.seed);
  tweens_ = std::make_unique<TweenRunner>();
  scenes_ = std::make_unique<SceneManager>();
  physics_ = std::make_unique<PhysicsWorld>();
  input_ = std::make_unique<InputState>();
  uiEvents_ = std::make_unique<UiEventRouting>();
  colliderPointer_ = std::make_unique<ColliderPointer>(*this);
  screen_ = std::make_unique<ScreenMetrics>();
}

App::~App() {
  // Scenes go first so OnDisable/OnDestroy still see a working engine: this
  // one, even when another App is current.
  gCurrent = this;
  tweens_->KillAll();
  scenes_->Clear();
  routines_.Clear();
  // Cuts the link from behaviours still registered, so a later Remove or Disabled on one returns
  // early.
  behaviours_.Clear();
  scenes_.reset();
  tweens_.reset();
  gCurrent = previous_;
}

int App::AddHook(FramePhase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void App::RemoveHook(int id) {
  for (Hook& h : hooks_)
    if (h.id == id) h.fn = nullptr;  // removed after the current pass
}

void App::RunHooks(FramePhase phase) {
  // The count is taken first, so a hook added during this pass waits for the phase's next run. One
  // added for a later phase still runs this frame.
  const size_t n = hooks_.size();
  for (size_t i = 0; i < n; ++i)
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      auto fn = hooks_[i].fn;  // the hook may add or remove hooks
      fn();
    }
}

void App::Step(float frameSeconds) {
  // Kept so that an App stepped from inside another's frame hands current() back to it.
  App* outer = gCurrent;
  gCurrent = this;
  inFrame_ = true;
  clock_.BeginFrame(frameSeconds);
  input_->BeginFrame([this](Vector2 screen) { return uiEvents_->PointerOverWidget(screen); });
  if (http_) http_->Poll();
  RunHooks(FramePhase::FrameStart);
  behaviours_.RunStarts();
  while (clock_.NextFixedStep()) {
    behaviours_.RunFixedUpdate();
    physics_->Step(clock_.fixedDeltaTime);
    RunHooks(FramePhase::FixedStep);
    routines_.ResumePhysicsWaiters();
  }
  behaviours_.RunStarts();
  RunHooks(FramePhase::Keys);
  uiEvents_->Route();
  colliderPointer_->Step();
  RunHooks(FramePhase::PreUpdate);
  behaviours_.RunUpdate();
  routines_.ResumeFrameWaiters();
  tweens_->Update(clock_.deltaTime);
  behaviours_.RunLateUpdate();
  RunHooks(FramePhase::Render);
  FlushDestroyQueue();
  RunHooks(FramePhase::EndOfFrame);
  inFrame_ = false;
  scenes_->ProcessPendingLoads();
  hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return !h.fn; }), hooks_.end());
  clock_.EndFrame();
  gCurrent = outer;
}

void App::Advance(float seconds, float frameSeconds) {
  // A frame of no length would never bring the clock to the target, and the loop would not end.
  if (frameSeconds <= 0) return;
  // The microsecond taken off keeps a rounding shortfall in the summed frame times from costing
  // one more frame.
  double target = clock_.unscaledTime + seconds - 1e-6;
  while (clock_.unscaledTime < target) Step(frameSeconds);
}

// A delayed request holds only a Ref and a due time on clock_.time, and doesn't mark the object as
// pending. Marking happens when it falls due and comes back here with delay 0, where a second
// request for the same object is dropped.
void App::QueueDestroy(SceneObject* o, float delaySeconds) {
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({Ref<SceneObject>(o), clock_.time + delaySeconds});
    return;
  }
  if (o->destroyPending()) return;
  detail::MarkDestroyPending(o);
  destroyObjects_.emplace_back(o);
}

void App::QueueDestroy(Component* c) {
  if (detail::DestroyPending(c)) return;
  detail::MarkDestroyPending(c);
  destroyComponents_.emplace_back(c);
}

void App::FlushDestroyQueue() {
  // The index moves on only past an entry that stays, because an erase shifts the next one into
  // the same place.
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (!delayedDestroys_[i].object) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (clock_.time + 1e-6 >= delayedDestroys_[i].at) {
      SceneObject* o = delayedDestroys_[i].object.get();
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(i));
      QueueDestroy(o, 0);
    } else {
      ++i;
    }
  }
  // OnDestroy may destroy more; those go in the same frame.
  for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    // Swapped into a local list, so requests made by OnDestroy collect in the empty member for the
    // next round. After 16 rounds the rest stays queued for the next flush.
    std::vector<Ref<Component>> comps;
    comps.swap(destroyComponents_);
    for (const Ref<Component>& c : comps)
      if (c) DestroyImmediate(c.get());
    std::vector<Ref<SceneObject>> objs;
    objs.swap(destroyObjects_);
    for (const Ref<SceneObject>& o : objs)
      if (o) DestroyImmediate(o.get());
  }
}

}  // namespace ng
