// The coin magnet: pulls every coin within `radius` of the craft towards it.
#pragma once

#include "platform/core/component.h"

namespace ng {

class CoinCollector : public Behaviour {
 public:
  NG_CLONEABLE(CoinCollector)

  float radius = 0;  // level × 1.5

 protected:
  void Update() override;
};

}  // namespace ng
