// Shows and hides the on-screen joystick.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"

namespace ng {

class JSCtrl : public Behaviour {
 public:
  NG_CLONEABLE(JSCtrl)

  Ref<SceneObject> JStick_R;

  static inline Singleton<JSCtrl> _instance;
  // The singleton, or nullptr.
  static JSCtrl* Instance() { return _instance.get(); }

  void ShowJS();
  void HideJS();

 protected:
  void Awake() override;
};

}  // namespace ng
