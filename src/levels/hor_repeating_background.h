// A background strip of tiles that jumps one tile to the right whenever it
// has scrolled a whole tile past the origin, so the strip never runs out.
#pragma once

#include "platform/core/component.h"

namespace ng {

class HorRepeatingBackground : public Behaviour {
 public:
  NG_CLONEABLE(HorRepeatingBackground)

  float horizontalSize = 0;  // width of one tile, units

 protected:
  // Below x = -horizontalSize: x += horizontalSize, depth 0.
  void Update() override;
};

}  // namespace ng
