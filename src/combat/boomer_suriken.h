// A thrown shuriken: the muzzle it flies back to.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class BoomerSuriken : public Component {
 public:
  NG_CLONEABLE(BoomerSuriken)

  Ref<SceneObject> urmoon;  // the throwing weapon's muzzle
};

}  // namespace ng
