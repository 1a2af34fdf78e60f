// The battle scene's first-run help: its buttons show the craft and the HUD
// again, and page 2 leads into the battle-start sequence.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class HelpWindow : public Behaviour {
 public:
  NG_CLONEABLE(HelpWindow)

  // "Cancel", "Help1" or "Help2" pressed.
  void OnClick(SceneObject* button);

 protected:
  void Start() override;
};

}  // namespace ng
