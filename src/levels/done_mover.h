// Straight flight of a crash enemy: when the copy starts, its 2D body gets
// the object's forward direction times `speed` as its velocity.
#pragma once

#include "platform/core/component.h"

namespace ng {

class Done_Mover : public Behaviour {
 public:
  NG_CLONEABLE(Done_Mover)

  float speed = 0;  // world units per second

 protected:
  void Start() override;
};

}  // namespace ng
