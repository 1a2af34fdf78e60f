// An effect that removes itself `destructionTime` seconds after each activation.
#pragma once

#include "platform/core/component.h"
#include "platform/time/routine.h"

namespace ng {

class VisualEffect : public Behaviour {
 public:
  NG_CLONEABLE(VisualEffect)

  float destructionTime = 0;  // seconds of game time after activation
  bool isPooled = false;      // deactivated instead of destroyed

 protected:
  void OnEnable() override;

 private:
  Routine DestructionCor();
};

}  // namespace ng
