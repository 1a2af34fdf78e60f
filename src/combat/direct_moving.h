// The straight mover of shots, coins and scrolling background pieces: along
// the object's own up axis at `speed` units per second. Coins drift sideways,
// background pieces wrap back to the origin below y -20. A shuriken flies as
// a boomerang instead: out to the top of the screen in 2 s, then back to its
// weapon's muzzle.
#pragma once

#include "platform/core/component.h"
#include "platform/core/name_has.h"

namespace ng {

class DirectMoving : public Behaviour {
 public:
  NG_CLONEABLE(DirectMoving)

  float speed = 0;          // units per second along the own up axis (negative: the other way)
  int vx = 0;               // sideways drift of coins: -1, 0 or 1, drawn when started
  bool hasStarted = false;  // started once: later activations take the craft's heading
  bool isBack = false;      // a shuriken on its way back to the muzzle

 protected:
  void Start() override;
  // A reused copy turns to the craft's heading; a reused coin falls at 3.5.
  void OnEnable() override;
  void Update() override;

 private:
  // A shuriken's way out: up to y 8, keeping x and z; isBack once there.
  void BoomerangStart();
  bool IsShuriken() const { return shuriken_(*gameObject()); }
  NameHas shuriken_{"Shuriken"};
};

}  // namespace ng
