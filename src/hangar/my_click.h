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
  void OnMouseUpAsButton() override;
};

}  // namespace ng
