// The edge rule: objects beyond x ±16.8 or below y −13.2 have left the play
// area. A crash enemy that leaves counts as an escape; pooled coins go back
// to the pool; everything else is destroyed with its hit-point bar.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

class SelfDestory : public Behaviour {
 public:
  NG_CLONEABLE(SelfDestory)

  // One enemy got past the craft: raises the escape counters, shakes the
  // camera unless a shake still runs (once more in Endless mode when
  // `extraEndlessShake`), and refreshes the pass text.
  static void CountEscape(bool extraEndlessShake);
  // True outside x -16.8..16.8 or below y -13.2 (world units).
  static bool OutsidePlayArea(Vector3 position);

 protected:
  void Update() override;
};

}  // namespace ng
