// An orthographic camera. It looks along its transform's forward (+z when
// unrotated) and sees a box orthographicSize world units above and below its
// axis, widened by the aspect of its pixel rect. Conversions follow the
// original engine: viewport points run 0..1 across the camera's rect, screen
// points are pixels from the bottom left, and z is always the distance in
// front of the camera along its forward.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace ng {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Behaviour {
 public:
  NG_CLONEABLE(Camera)

  // Half the view's height in world units.
  float orthographicSize = 8;
  // Part of the screen drawn into, normalised (0, 0, 1, 1: the whole screen).
  Rect rect{0, 0, 1, 1};
  // Distance of the near plane in front of the camera, world units.
  float nearClipPlane = 0.3f;
  // Cameras draw in increasing depth; the backend clears to this colour.
  float depth = 0;
  Color backgroundColor{0, 0, 0, 1};

  // The camera whose object is tagged "MainCamera", else the first enabled
  // camera; nullptr when no camera is enabled.
  static Camera* main();
  // Every enabled camera, in the order they were enabled.
  static std::vector<Camera*> allCameras();

  // The viewport rect in screen pixels.
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of the pixel rect.
  float aspect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  // `viewport.z` is the distance in front of the camera.
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // Pixels from the bottom left; z is the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // `screen.z` is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The ray through a screen point, starting on the near plane, along forward.
  Ray ScreenPointToRay(Vector2 screen) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Camera space: x right, y up, z forward, origin at the camera.
  Vector3 WorldToCamera(Vector3 world) const;
  Vector3 CameraToWorld(Vector3 local) const;
};

}  // namespace ng
