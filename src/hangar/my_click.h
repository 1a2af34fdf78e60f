// Selecting the craft itself in the hangar.
#pragma once

#include "platform/core/component.h"

namespace ng {

class MyClick : public Behaviour {
 public:
  NG_CLONEABLE(MyClick)

  // The craft is selected (the hangar is in craft mode).
  static inline bool Selected = false;
};

}  // namespace ng
