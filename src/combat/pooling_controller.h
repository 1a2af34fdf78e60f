// The object pool: inactive copies of templates, matched to their template by
// name alone (template name + "(Clone)"), reused while inactive and made
// anew when every copy is busy. Entries are never removed; destroyed copies
// stay as dead entries that the scan skips.
#pragma once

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
};

}  // namespace ng
