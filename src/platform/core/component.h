// Components attach to scene objects; behaviours add the lifecycle the game's
// scripts are written against (Awake, OnEnable, Start, FixedUpdate, Update,
// LateUpdate, OnDisable, OnDestroy) plus trigger and pointer callbacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace ng {

class BehaviourRegistry;
class SceneObject;
class Transform;
class Collider2D;
class Routine;
class RoutineState;
class RoutineHandle;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& o) : Object(o) {}
  ~Component() override = default;

  // The owning object; valid for the component's whole life.
  SceneObject* gameObject() const { return gameObject_; }
  inline Transform* transform() const;  // defined in scene_object.h
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;

  // Every component copies itself for Instantiate; use NG_CLONEABLE(Type).
  virtual std::unique_ptr<Component> Clone() const = 0;

 protected:
  friend class SceneObject;
  friend class ObjectLifecycle;
  // Engine-side hooks: the object became active in the hierarchy, or stopped
  // being so (colliders join and leave the physics world here).
  virtual void OnHierarchyActivated() {}
  virtual void OnHierarchyDeactivated() {}
  // The component is about to be deleted; runs once.
  virtual void OnComponentDestroyed() {}

 private:
  SceneObject* gameObject_ = nullptr;
  bool destroyPending_ = false;
};

#define NG_CLONEABLE(Type)                                   \
  std::unique_ptr<::ng::Component> Clone() const override { \
    return std::make_unique<Type>(*this);                    \
  }

class Behaviour : public Component {
 public:
  Behaviour() = default;
  // A copy starts a fresh life: not awake, not started, no routines.
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}
  ~Behaviour() override;

  // The frame passes, each with its own list in the registry.
  enum FramePass { kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kPassCount };

  bool enabled() const { return enabled_; }
  // Disabling stops Update calls (OnDisable runs) but not running routines.
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return enabledCalled_; }

  // Starts `routine` on this behaviour: its first step runs before this
  // returns. Logs an error and returns an empty handle on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  // Stops `handle`'s routine (any behaviour's); harmless when it already ended.
  void StopRoutine(const RoutineHandle& handle);
  // Stops the routine in `slot`, then starts `routine` there.
  void RestartRoutine(RoutineHandle& slot, Routine routine);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions tell the registry the hook is not overridden, so it
  // stops calling them; an override must not call them.
  virtual void FixedUpdate() { inheritedPasses_ |= 1u << kFixedUpdatePass; }
  virtual void Update() { inheritedPasses_ |= 1u << kUpdatePass; }
  virtual void LateUpdate() { inheritedPasses_ |= 1u << kLateUpdatePass; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  // Trigger contacts, each given the other collider.
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  // Pointer on this object's collider.
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

 protected:
  void OnHierarchyActivated() override;
  void OnHierarchyDeactivated() override;
  void OnComponentDestroyed() override;

 private:
  friend class BehaviourRegistry;
  friend class RoutineScheduler;
  void CallOnEnable();
  void CallOnDisable();

  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  BehaviourRegistry* registry_ = nullptr;  // the registry that holds it, if any
  unsigned inheritedPasses_ = 0;  // bits of the passes whose hook is the base one
  uint64_t order_ = 0;        // registration order, which the frame passes keep
  size_t registryIndex_ = 0;  // place in the registry's list of all behaviours
  std::vector<RoutineState*> routines_;
};

}  // namespace ng
