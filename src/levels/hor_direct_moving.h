// The sideways scroller of background strips: leftward along its own right
// axis until it is far off the left edge.
#pragma once

#include "platform/core/component.h"

namespace ng {

class HorDirectMoving : public Behaviour {
 public:
  NG_CLONEABLE(HorDirectMoving)

  float speed = 0;  // leftward, units per second

 protected:
  // Sets the game's time scale to 1, also over a pause.
  void Start() override;
  // Moves while x >= -56.2; stops below that.
  void Update() override;
};

}  // namespace ng
