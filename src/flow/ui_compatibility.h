// Switches the touch-input layer's UI compatibility: when on, a touch that
// begins over a widget is the widget's and does not steer the craft.
#pragma once

#include "platform/core/component.h"

namespace ng {

class UICompatibility : public Behaviour {
 public:
  NG_CLONEABLE(UICompatibility)

  bool compatibility = true;  // applied when the object starts

  void SetCompatibility(bool value);

 protected:
  void Start() override;
};

}  // namespace ng
