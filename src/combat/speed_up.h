// The speed-up weapon: raises the craft's speed while mounted.
#pragma once

#include "platform/core/component.h"

namespace ng {

class SpeedUp : public Component {
 public:
  NG_CLONEABLE(SpeedUp)

  // off 0: add this weapon's boost (mounted or upgraded); off 1: take it
  // off again (sold). The boost follows the weapon's own level; `level` is
  // not read.
  void UpdateSpeed(int level, int off);
};

}  // namespace ng
