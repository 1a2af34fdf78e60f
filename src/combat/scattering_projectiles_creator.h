// Fires a ring of `count` pooled enemy shots, evenly spread from 270 degrees,
// when it starts, then removes itself.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class ScatteringProjectilesCreator : public Behaviour {
 public:
  NG_CLONEABLE(ScatteringProjectilesCreator)

  int count = 0;                // shots in the ring, at least 1
  float speed = 0;              // written into each shot's DirectMoving
  Ref<SceneObject> projectile;  // template of one shot
  float angle = 0;              // degrees about the view axis, working value

 protected:
  void Start() override;
};

}  // namespace ng
