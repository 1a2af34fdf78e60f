// The root of a widget tree. A root canvas keeps itself fitted to the screen:
//
// - ScreenSpaceOverlay: world space of the canvas is screen pixels. The
//   canvas object sits at the screen centre, scaled by the scale factor, and
//   its rect is screen size / scale factor in canvas units.
// - ScreenSpaceCamera: the canvas is a plane planeDistance in front of
//   worldCamera, turned with the camera and scaled so its rect exactly fills
//   the camera's view. Widget positions are then world positions, so 3D
//   objects can sit in panel slots and markers can be placed over world
//   objects. Without a live camera it falls back to an overlay.
// - WorldSpace: placed by its own transform; nothing is fitted.
//
// The scale factor comes from a CanvasScaler on the same object when there is
// one. Canvases refit when enabled, every LateUpdate, and whenever FitAll runs
// (the event system calls it before routing pointers, the backend before
// drawing), so a screen resize or a moving camera is followed.
//
// Draw order: camera and world canvases first, then overlays; within each
// kind by sortingOrder, then in the order the canvases were enabled. Inside a
// canvas, widgets draw depth-first: parents under children, later siblings on top.
//
// CanvasScaler: the scale factor from the screen size. ScaleWithScreenSize blends
// the width and height ratios to the reference resolution on a log2 scale, as
// the original engine does: with match m,
//   factor = 2 ^ lerp(log2(w / refW), log2(h / refH), m)
// so 0 follows the width, 1 the height and 0.5 their geometric mean.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/render/camera.h"

namespace ng {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Behaviour {
 public:
  NG_CLONEABLE(Canvas)

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera of ScreenSpaceCamera and WorldSpace canvases.
  Ref<Camera> worldCamera;
  // World units in front of worldCamera (ScreenSpaceCamera).
  float planeDistance = 100;
  // Higher orders draw later (on top) and are hit first.
  int sortingOrder = 0;

  // Canvas units to screen pixels (1 without a scaler unless set).
  float scaleFactor() const { return scaleFactor_; }
  // Used when there is no enabled CanvasScaler; refits.
  void SetScaleFactor(float factor);

  RectTransform* rectTransform() const;
  // No canvas above it.
  bool isRootCanvas() const;
  // The outermost canvas this one sits in (itself when it is a root).
  Canvas* rootCanvas() const;
  // The camera that turns this canvas into screen points: nullptr for overlays
  // (world = screen pixels), worldCamera otherwise (WorldSpace falls back to
  // Camera::main()).
  Camera* eventCamera() const;

  // Fits a root canvas to the screen or its camera now; nested canvases and
  // world-space canvases are left alone.
  void Fit();
  // Fits every enabled root canvas.
  static void FitAll();
  // Enabled root canvases on active objects, bottom first.
  static std::vector<Canvas*> RootCanvasesInDrawOrder();
  // Active, enabled graphics under this canvas in draw order (bottom first).
  void CollectGraphics(std::vector<Graphic*>& out) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  float scaleFactor_ = 1;
  float ownScaleFactor_ = 1;
};

class CanvasScaler final : public Behaviour {
 public:
  NG_CLONEABLE(CanvasScaler)

  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  // ConstantPixelSize: the factor itself.
  float scaleFactor = 1;
  // ScaleWithScreenSize: the design resolution in pixels.
  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  // 0 = match width, 1 = match height.
  float matchWidthOrHeight = 0;

  // Canvas units to pixels on a screen (or camera rect) of `size` pixels.
  float ScaleFactorFor(Vector2 size) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ng
