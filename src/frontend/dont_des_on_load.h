// Keeps its object (its root, for a child) across scene loads.
#pragma once

#include "platform/core/component.h"

namespace ng {

class DontDesOnLoad : public Behaviour {
 public:
  NG_CLONEABLE(DontDesOnLoad)

 protected:
  void Awake() override;
};

}  // namespace ng
