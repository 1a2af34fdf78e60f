// Homing guidance of follow lasers: turns the shot towards the nearest
// enemy, at most MAX_ROTATION_FRAME degrees per frame.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class BulletsFollow : public Behaviour {
 public:
  NG_CLONEABLE(BulletsFollow)

  Ref<SceneObject> endTarget;
  Ref<SceneObject> Boom;  // effect template spawned where the shot ends

  static constexpr float kStartRotationFrame = 6;                // degrees per frame until a shot starts
  static inline float MAX_ROTATION_FRAME = kStartRotationFrame;  // degrees per frame
  static constexpr float MAX_ROTATION = 360.0f;                  // degrees per second

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;

 private:
  // Nearest active enemy below squared distance 1000 becomes endTarget.
  void GetTargetEx();
};

}  // namespace ng
