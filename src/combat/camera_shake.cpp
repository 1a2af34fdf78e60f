/*
 * Fires the shake trigger, or does nothing when no animator is set.
 */
#include "combat/camera_shake.h"

#include "platform/render/animator.h"

namespace ng {

void CameraShake::ShakeCamera() {
  if (CamerShakeAnimator) CamerShakeAnimator->SetTrigger("CameraShakeTrigger");
}

}  // namespace ng
