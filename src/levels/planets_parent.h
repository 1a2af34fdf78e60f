// A group of background planets drifting along its own up axis; the group
// ends once its planets have all left the field.
#pragma once

#include "platform/core/component.h"

namespace ng {

class Planets_Parent : public Behaviour {
 public:
  NG_CLONEABLE(Planets_Parent)

  float speed = 0;  // units per second along the own up axis; set by the planet spawner

 protected:
  void Update() override;
};

}  // namespace ng
