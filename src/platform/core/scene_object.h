// A named, tagged object in a scene: an ordered list of children, a list of
// components (the first is always its Transform) and an own active flag.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/activity_flags.h"
#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/transform.h"

namespace ng {

class Scene;

class SceneObject final : public Object {
 public:
  // A detached object (a template until it is placed in a scene). Use
  // Scene::CreateObject / CreateChild for objects in a scene.
  explicit SceneObject(std::string name = "GameObject", std::unique_ptr<Transform> transform = nullptr);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  // New with every name it is given, and never the same for two names or
  // two objects (never 0): a key for what is worked out from the name.
  uint64_t nameStamp() const { return nameStamp_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform* transform() const { return transform_; }
  // The scene whose hierarchy holds this object; nullptr for templates.
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  // Active itself, every parent active, and placed in a loaded scene.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Keeps bit `index` of `flags` equal to activeInHierarchy() from now on
  // and records each rename there; copies made of this object are not watched.
  void WatchActivity(std::shared_ptr<ActivityFlags> flags, uint32_t index);
  // Runs OnEnable/OnDisable on the subtree as its state changes; deactivating
  // stops every routine of the subtree's behaviours.
  void SetActive(bool active);

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* GetChild(int index) const;
  // Child by name, or by path "a/b/c"; inactive children included.
  SceneObject* Find(std::string_view path) const;
  // Copies of the children as references, safe to hold while children are destroyed.
  std::vector<Ref<SceneObject>> ChildrenSnapshot() const;
  // Re-parents (nullptr: the scene root). Keeps the world placement unless told otherwise.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // Creates an active child in this object's scene (or template tree);
  // TransformT picks the transform kind (RectTransform for widgets).
  template <class TransformT = Transform>
  SceneObject* CreateChild(std::string name) {
    return AdoptChild(std::make_unique<SceneObject>(std::move(name), std::make_unique<TransformT>()));
  }
  // Takes ownership of a detached object as the last child.
  SceneObject* AdoptChild(std::unique_ptr<SceneObject> child);
  bool IsChildOf(const SceneObject* ancestor) const;

  // Components.
  template <class T, class... Args> T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  // Searches this object first, then children depth-first.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  friend class SceneManager;
  friend class ObjectLifecycle;
  friend class Transform;
  friend class Component;

  Component* AttachComponent(std::unique_ptr<Component> c);
  // Sets scene_ and the cached active flag for the subtree, running hooks.
  void RefreshActive(bool runHooks);
  void SetSceneRecursive(Scene* scene);

  std::string name_;
  uint64_t nameStamp_ = NextNameStamp();
  static uint64_t NextNameStamp() {
    static uint64_t last = 0;  // main thread only, like the hierarchy
    return ++last;
  }
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyPending_ = false;
  bool destroying_ = false;
  Scene* scene_ = nullptr;
  Scene* templateOf_ = nullptr;  // owner of a template root
  SceneObject* parent_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<ActivityFlags> activityFlags_;  // shared: the watcher may go first
  uint32_t activityIndex_ = 0;
};

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(AttachComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* SceneObject::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get())) return t;
  return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  return out;
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && scene_) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_ && scene_) return out;
  for (T* t : GetComponents<T>()) out.push_back(t);
  for (const auto& child : children_)
    for (T* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

template <class T> T* SceneObject::GetComponentInParent() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}

inline Transform* Component::transform() const { return gameObject_->transform(); }
template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace ng
