// Selecting the craft itself in the hangar: tapping its body switches the
// hangar to craft mode and makes the body pulse.
#pragma once

#include "platform/core/component.h"

namespace ng {

class MyClick : public Behaviour {
 public:
  NG_CLONEABLE(MyClick)

  // The craft is selected (the hangar is in craft mode).
  static inline bool Selected = false;

  // The selection pulse: 2 → 2.1 → 2 over 1 s, again while Selected.
  void SelectedAnim();

 protected:
  void OnMouseDown() override;
  void OnMouseUpAsButton() override;

 private:
  // The press began in the hangar: a finger that steered the battle and lifts
  // over the body as the hangar opens is no tap.
  bool pressedInHangar_ = false;
};

}  // namespace ng
