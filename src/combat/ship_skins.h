// Sprites of the four craft looks; carried by the craft, read by nothing.
#pragma once

#include <string>

namespace ng {

struct ShipSkins {
  std::string short_LazerShip, rocketShip, swirlingShip, rayShip;
};

}  // namespace ng
