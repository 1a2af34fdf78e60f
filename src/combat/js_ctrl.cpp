/*
 * Registers itself on waking and switches the joystick object, if set.
 */
#include "combat/js_ctrl.h"

namespace ng {

void JSCtrl::Awake() { _instance.Claim(this); }

void JSCtrl::ShowJS() {
  if (JStick_R) JStick_R->SetActive(true);
}

void JSCtrl::HideJS() {
  if (JStick_R) JStick_R->SetActive(false);
}

}  // namespace ng
