// Shakes the camera by firing the trigger of its shake animation.
#pragma once

#include "platform/core/component.h"

namespace ng {

class Animator;

class CameraShake : public Behaviour {
 public:
  NG_CLONEABLE(CameraShake)

  Ref<Animator> CamerShakeAnimator;

  // Sets "CameraShakeTrigger" on the camera's animator.
  void ShakeCamera();
};

}  // namespace ng
