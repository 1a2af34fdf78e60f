/*
 * Carries a behaviour through its life: activation in the hierarchy and SetEnabled both lead to
 * Awake and then to OnEnable, with OnDisable and finally OnDestroy on the way out. The flags
 * awake_, enabledCalled_ and destroyed_ record which callbacks have run, so a repeated
 * notification does not run them twice. The registry arranges the frame calls, while routines go
 * to the scheduler of the current App.
 */
#include "platform/core/component.h"

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace ng {

const std::string& Component::name() const { return gameObject_->name(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

Behaviour::~Behaviour() {
  // Normally already done by the destroy path; this covers objects deleted
  // without it (scene teardown after the App is gone, detached templates).
  if (registry_) registry_->Remove(this);
  if (!routines_.empty() && App::current()) App::current()->routines().StopAllOf(this);
}

void Behaviour::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; OnHierarchyActivated reads it later and runs the
  // callbacks then.
  if (!gameObject() || !gameObject()->activeInHierarchy() || destroyed_) return;
  if (enabled) {
    if (!awake_) BehaviourRegistry::Awake(this);
    if (!enabledCalled_) CallOnEnable();
  } else if (enabledCalled_) {
    CallOnDisable();
  }
}

void Behaviour::CallOnEnable() {
  // Set before OnEnable runs, so that an OnEnable which disables this behaviour again still gets
  // its OnDisable.
  enabledCalled_ = true;
  if (registry_) registry_->Enabled(this);
  // A behaviour disabled before its Start ran is queued again at the next enabling.
  if (!started_) App::current()->behaviours().QueueStart(this);
  OnEnable();
}

void Behaviour::CallOnDisable() {
  // Cleared first, so deactivating the object from inside OnDisable does not run OnDisable a
  // second time.
  enabledCalled_ = false;
  if (registry_) registry_->Disabled(this);
  OnDisable();
}

void Behaviour::OnHierarchyActivated() {
  if (destroyed_) return;
  if (!awake_) BehaviourRegistry::Awake(this);
  // Awake may have deactivated the object or disabled this behaviour.
  if (enabled_ && !enabledCalled_ && gameObject()->activeInHierarchy()) CallOnEnable();
}

void Behaviour::OnHierarchyDeactivated() {
  StopAllRoutines();
  if (enabledCalled_) CallOnDisable();
}

void Behaviour::OnComponentDestroyed() {
  if (destroyed_) return;
  if (enabledCalled_) CallOnDisable();
  StopAllRoutines();
  // From here on SetEnabled changes only the flag and StartRoutine refuses, so OnDestroy cannot
  // revive the behaviour.
  destroyed_ = true;
  if (awake_) OnDestroy();
  // OnDestroy may have started routines on a still-active object.
  StopAllRoutines();
  if (registry_) registry_->Remove(this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (!gameObject() || !gameObject()->activeInHierarchy() || destroyed_) {
    // Also reached by a destroyed behaviour, or by one without an object, whose name then shows as
    // "?".
    Log::Error("Coroutine couldn't be started because the game object '" +
               (gameObject() ? gameObject()->name() : std::string("?")) + "' is inactive!");
    return {};
  }
  return App::current()->routines().Start(this, routine.Release());
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  // Does nothing for a handle without a state or when there is no current App.
  if (auto s = handle.state(); s && App::current()) App::current()->routines().Stop(s.get());
}

void Behaviour::RestartRoutine(RoutineHandle& slot, Routine routine) {
  StopRoutine(slot);
  // The slot is overwritten only after the stop, which needs the old handle. If the start is
  // refused, the slot ends up empty.
  slot = StartRoutine(std::move(routine));
}

void Behaviour::StopAllRoutines() {
  if (!routines_.empty() && App::current()) App::current()->routines().StopAllOf(this);
}

}  // namespace ng
