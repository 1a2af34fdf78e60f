// The three locked tiles at the end of the weapon panel.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class Weaponlocked : public Behaviour {
 public:
  NG_CLONEABLE(Weaponlocked)

  Ref<SceneObject> L1, L2, L3;  // each with children "Text" and "LVText"

  void LanguageInit();

 protected:
  void Start() override;
};

}  // namespace ng
