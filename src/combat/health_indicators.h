// Sprites for the craft's remaining health, 0 to 3; the craft shows the one
// of its health on the HUD.
#pragma once

#include <string>

namespace ng {

struct HealthIndicators {
  std::string health_0 = "health_0", health_1 = "health_1", health_2 = "health_2", health_3 = "health_3";
};

}  // namespace ng
