// Where widgets land on the render target. Screen points (bottom left, y up,
// Screen::width() × Screen::height()) map linearly onto the view rect in SDL
// pixels (top left, y down).
#pragma once

#include <SDL.h>

#include "platform/core/math.h"

namespace ng {

class Camera;
class RectTransform;

class ViewMapping {
 public:
  // Reads the screen size now.
  explicit ViewMapping(const SDL_Rect& view);

  SDL_FPoint ToPixels(Vector2 screen) const;
  // The pixels a screen rect covers, edges rounded to the nearest pixel.
  SDL_Rect ToPixels(const Rect& screen) const;
  const SDL_Rect& view() const { return view_; }

 private:
  SDL_Rect view_;
  float sx_, sy_;  // pixels per screen point
};

// A widget's rect on the render target.
struct WidgetQuad {
  // Bottom left, top left, top right, bottom right (as GetWorldCorners).
  SDL_FPoint corners[4];
  // Target pixels per unit of the rect's own space.
  float unitPixels = 0;

  // The point at rect fractions (0..1 from the bottom left), bilinearly.
  SDL_FPoint At(Vector2 fraction) const;
  // The axis-aligned box around the corners.
  SDL_FRect Bounds() const;
};

// `rt` seen through `cam` (nullptr: an overlay canvas, world = screen points).
WidgetQuad QuadOf(const RectTransform& rt, const Camera* cam, const ViewMapping& mapping);

// The pixel size a font of `fontSize` canvas units is rendered at when a
// unit covers `unitPixels` pixels; at least 1.
int FontPixelSize(int fontSize, float unitPixels);

}  // namespace ng
