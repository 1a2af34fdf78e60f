// Touch steering of the craft (follow the finger, keep the finger's offset,
// or slide with the on-screen buttons) and the horizontal border clamp.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/singleton.h"
#include "platform/render/camera.h"

namespace ng {

class Material;

enum class HandlingType : int { pointerPosition = 0, offset = 1, buttonTouch = 2 };

// World bounds of the craft, inset from the screen edges.
struct Borders {
  float minXOffset = 1.5f, maxXOffset = 1.5f, minYOffset = 1.5f, maxYOffset = 1.5f;
  float minX = 0, maxX = 0, minY = 0, maxY = 0;  // computed by ResizeBorders
};

class PlayerMoving : public Behaviour {
 public:
  NG_CLONEABLE(PlayerMoving)

  HandlingType handlingType = HandlingType::pointerPosition;
  std::shared_ptr<Material> skyMaterial;  // "_Rotation" turns in buttonTouch steering
  Borders borders;
  Ref<Camera> mainCamera;
  Vector3 distanseToPointer;  // offset steering: finger minus craft at touch-down
  bool controlIsActive = true;  // off: no steering and no clamp

  static inline Singleton<PlayerMoving> instance;

  // Bounds from the camera's view at depth 0, inset by the offsets.
  void ResizeBorders();
  // Fetches the main camera again if it is gone, then ResizeBorders.
  void ResetStartAr();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void Steer(Vector3 finger, bool touchBegan);
};

}  // namespace ng
