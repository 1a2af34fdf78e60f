// Which craft skin a craft body shows.
#pragma once

#include "data/config_records.h"
#include "platform/core/component.h"

namespace ng {

class PlayerSkin : public Component {
 public:
  NG_CLONEABLE(PlayerSkin)

  CraftSkin craftSkin = CraftSkin::One;
};

}  // namespace ng
