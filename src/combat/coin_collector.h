// The coin magnet: pulls every coin within `radius` of the craft towards it.
#pragma once

#include <cstdint>

#include "platform/core/component.h"

namespace ng {

class CoinCollector : public Behaviour {
 public:
  NG_CLONEABLE(CoinCollector)

  float radius = 0;  // level × 1.5
  // The layers coins are on (bit n: layer n): colliders elsewhere, which can
  // be no coin, are not looked at.
  uint32_t coinLayers = ~0u;

 protected:
  void Update() override;
};

}  // namespace ng
