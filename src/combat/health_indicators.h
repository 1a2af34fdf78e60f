// Sprites for the craft's remaining health, 0 to 3; carried by the craft.
#pragma once

#include <string>

namespace ng {

struct HealthIndicators {
  std::string health_0, health_1, health_2, health_3;
};

}  // namespace ng
