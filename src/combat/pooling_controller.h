// The object pool: inactive copies of templates, matched to their template by
// name alone (template name + "(Clone)"), reused while inactive and made
// anew when every copy is busy. Entries are never removed; destroyed copies
// stay as dead entries that lookups skip.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"

namespace ng {

struct PoolingObjects {
  Ref<SceneObject> pooledTemplate;
  int count = 0;  // copies made in advance
};

class PoolingController : public Behaviour {
 public:
  NG_CLONEABLE(PoolingController)

  static inline Singleton<PoolingController> instance;

  std::vector<PoolingObjects> poolingObjectsClass;  // what to make in advance
  std::vector<Ref<SceneObject>> pooledObjectsList;  // every copy made, in order of making

  // Calls fn(SceneObject&) for each copy active in the hierarchy, in the
  // order of pooledObjectsList, without visiting the idle ones. fn must not
  // activate, deactivate or make copies.
  template <class F> void ForEachActiveCopy(F&& fn) const {
    activeCopies_.flags->ForEachSet([&](uint32_t i) {
      if (i >= pooledObjectsList.size()) return;
      if (SceneObject* o = pooledObjectsList[i].get(); o && o->activeInHierarchy()) fn(*o);
    });
  }

  // Makes the advance copies of poolingObjectsClass, inactive, at z -1.
  void CreateNewList();
  // An inactive copy of `pooledTemplate`: the first free one in the list, or
  // a new one. `shootWeapon` (may be null) is recorded on a reused copy's
  // Projectile and Rocket. The caller places and activates it.
  SceneObject* GetPoolingObject(const SceneObject* pooledTemplate, SceneObject* shootWeapon = nullptr);

 protected:
  void Awake() override;

 private:
  SceneObject* CreateNewObject(const SceneObject* pooledTemplate);
  // Adds a copy to pooledObjectsList, watched and filed by its name.
  void Keep(SceneObject* copy);
  // Watches and files the entries of pooledObjectsList not seen yet.
  void WatchNewEntries();
  // Files entry `index` under its copy's current name (nowhere once dead).
  void File(uint32_t index);
  void Unfile(uint32_t index);

  // A copy of the pool (Instantiate) starts with flags and an index of its
  // own; its Awake points the copied entries at them.
  struct WatchedCopies {
    std::shared_ptr<ActivityFlags> flags = std::make_shared<ActivityFlags>();
    // Entries by the name their copy had when filed; `flags` records
    // renames, re-filed before the next lookup.
    std::unordered_map<std::string, IndexBits> byName;
    std::vector<IndexBits*> filedUnder;  // per entry; null: dead
    WatchedCopies() = default;
    WatchedCopies(const WatchedCopies&) {}
    WatchedCopies& operator=(const WatchedCopies&) = delete;
  };
  WatchedCopies activeCopies_;
};

}  // namespace ng
