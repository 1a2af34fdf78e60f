// An enemy shot aimed at the craft when it is fired; its straight mover flies it.
#pragma once

#include "combat/projectile.h"

namespace ng {

class EnemyHomingProjectile : public Projectile {
 public:
  NG_CLONEABLE(EnemyHomingProjectile)

  float speed = 0;  // carried by the templates; the flight speed is the mover's

 protected:
  // Turns the up axis towards the craft, if there is one.
  void OnEnable() override;
};

}  // namespace ng
