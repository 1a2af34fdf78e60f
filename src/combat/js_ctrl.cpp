#include "combat/js_ctrl.h"

namespace ng {

void JSCtrl::ResetStatics() { _instance = nullptr; }

void JSCtrl::Awake() {
  if (!_instance) _instance = this;
}

void JSCtrl::ShowJS() {
  if (JStick_R) JStick_R->SetActive(true);
}

void JSCtrl::HideJS() {
  if (JStick_R) JStick_R->SetActive(false);
}

}  // namespace ng
