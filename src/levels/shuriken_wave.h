// A ring of spinning blades flown along a path: the dance-wave sender for
// projectile objects instead of enemies.
#pragma once

#include "levels/path_wave.h"

namespace ng {

class ShurikenWave : public PathWave {
 public:
  NG_CLONEABLE(ShurikenWave)

  Ref<SceneObject> suriken;  // projectile template carrying FollowThePath

 protected:
  SceneObject* TakeCopy() override;
};

}  // namespace ng
