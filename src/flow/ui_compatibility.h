// Switches the touch-input layer's UI compatibility: when on, a touch that
// begins over a widget is the widget's and does not steer the craft.
#pragma once

#include "platform/core/component.h"

namespace ng {

class UICompatibility : public Behaviour {
 public:
  NG_CLONEABLE(UICompatibility)

  bool compatibility = true;  // applied while the object is active; off again when it goes

  void SetCompatibility(bool value);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ng
