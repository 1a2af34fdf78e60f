// The weapon upgrade economy of the hangar. For now it only dresses weapons
// in the colours of their level.
#pragma once

#include "data/config_records.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"

namespace ng {

class UpGradeController : public Behaviour {
 public:
  NG_CLONEABLE(UpGradeController)

  static inline Singleton<UpGradeController> _instance;
  // The singleton, or nullptr.
  static UpGradeController* Instance() { return _instance.get(); }

  // Sets the kind's colour for `level` on the weapon's coloured parts (and on
  // a light link's arc); nothing for kinds outside 0 to 9.
  void AppearanceUpdate(SceneObject* weapon, WeaponType kind, int level);

 protected:
  void Awake() override;
};

}  // namespace ng
