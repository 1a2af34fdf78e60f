// The fine adjuster: four arrows that move the chosen weapon by 0.05 world
// units within the frame's bounds and save each step.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

namespace ng {

class DeepAdjustor : public Behaviour {
 public:
  NG_CLONEABLE(DeepAdjustor)

  Ref<Button> btnUp, btnDown, btnLeft, btnRight;  // children "btnUp", "btnDown", "btnLeft", "btnRight"
  Ref<SceneObject> weapon;                       // the weapon being adjusted
  static inline bool inited = false;             // the arrows' click handlers are attached

  static constexpr float kStep = 0.05f;

  // Binds the adjuster to `target`; attaches the arrow handlers once.
  void Init(SceneObject* target);
  // One step for the pressed arrow, saved; steps beyond the bounds are refused.
  void OnClick(SceneObject* button);

 protected:
  void Start() override;
};

}  // namespace ng
