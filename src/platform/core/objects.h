// Creating, copying, finding and destroying scene objects.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/scene.h"

namespace ng {

// Copies `original` and its whole hierarchy under `parent` (nullptr: the
// active scene's root). Every component clones itself; references inside the
// copied hierarchy are pointed at the copy, references outside stay. The copy
// is named original name + "(Clone)". With `instantiateInWorldSpace` the copy
// keeps the original's world placement, else its local values apply under the
// new parent. A copy that is active in a loaded scene runs Awake and OnEnable
// before this returns.
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                         bool instantiateInWorldSpace = false);
// The same, placed at a world position and rotation.
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);
namespace detail {
// Copies `original`'s object with `copyObject` and returns the copy's
// component at the place `original` has on its object.
template <class T, class CopyObject>
T* InstantiateComponent(const T* original, const CopyObject& copyObject) {
  const SceneObject* src = original->gameObject();
  size_t index = 0;
  while (src->components()[index].get() != original) ++index;
  SceneObject* copy = copyObject(src);
  return copy ? static_cast<T*>(copy->components()[index].get()) : nullptr;
}
}  // namespace detail

// Copies the component's object; returns the matching component of the copy.
template <class T>
T* Instantiate(const T* original, SceneObject* parent = nullptr) {
  return detail::InstantiateComponent(original, [&](const SceneObject* src) { return Instantiate(src, parent); });
}
template <class T>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) {
  return detail::InstantiateComponent(
      original, [&](const SceneObject* src) { return Instantiate(src, position, rotation, parent); });
}

// Removes the object (and its children) at the end of the frame; it answers
// until then. With a delay, after that many seconds of scaled time.
void Destroy(SceneObject* o, float delaySeconds = 0);
// Removes one component at the end of the frame (never the Transform).
void Destroy(Component* c);
// Removes now: OnDisable and OnDestroy run before this returns.
void DestroyImmediate(SceneObject* o);
void DestroyImmediate(Component* c);

namespace detail {
// Destroy-queue bookkeeping for the frame loop.
void MarkDestroyPending(SceneObject* o);
void MarkDestroyPending(Component* c);
bool DestroyPending(const Component* c);
}  // namespace detail

// Active objects only, in the loaded scenes (active and persistent).
SceneObject* FindWithTag(std::string_view tag);
std::vector<SceneObject*> FindGameObjectsWithTag(std::string_view tag);
// Active object by name or path "root/child" in the loaded scenes.
SceneObject* FindObject(std::string_view path);

// Walks every object of the loaded scenes (active or not), depth-first.
void ForEachSceneObject(const std::function<void(SceneObject&)>& visit);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  T* found = nullptr;
  ForEachSceneObject([&](SceneObject& o) {
    if (found || (!includeInactive && !o.activeInHierarchy())) return;
    found = o.GetComponent<T>();
  });
  return found;
}

}  // namespace ng
