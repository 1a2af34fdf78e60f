// A dance wave: sends copies of its enemy along its way points, each listed
// as sent in the battle.
#pragma once

#include "levels/path_wave.h"

namespace ng {

class Wave : public PathWave {
 public:
  NG_CLONEABLE(Wave)

  Ref<SceneObject> enemy;  // template carrying Enemy and FollowThePath

 protected:
  SceneObject* TakeCopy() override;
};

}  // namespace ng
