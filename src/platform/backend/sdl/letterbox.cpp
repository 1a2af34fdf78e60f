/*
 * Shrinks one side of the target to fit the view, then converts points by shifting x and flipping
 * y about the view's bottom edge. The two conversions undo each other for the same view.
 */
#include "platform/backend/sdl/letterbox.h"

#include <algorithm>

namespace ng {

SDL_Rect LetterboxView(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Integer maths keeps the rect stable: the same target size always gives the same view.
  int w = width, h = height;
  // Cross-multiplying compares the aspects without division, in long long so that large sizes do
  // not overflow. A 1920 × 1080 target is too wide: (1080 * 9 + 8) / 16 gives w = 608 and x = 656.
  if (static_cast<long long>(width) * kViewAspectHeight > static_cast<long long>(height) * kViewAspectWidth)
    w = std::max(1, static_cast<int>((static_cast<long long>(height) * kViewAspectWidth + kViewAspectHeight / 2) /
                                     kViewAspectHeight));
  else
    h = std::max(1, static_cast<int>((static_cast<long long>(width) * kViewAspectHeight + kViewAspectWidth / 2) /
                                     kViewAspectWidth));
  return {(width - w) / 2, (height - h) / 2, w, h};
}

Vector2 TargetToScreen(const SDL_Rect& view, Vector2 target) {
  return {target.x - static_cast<float>(view.x), static_cast<float>(view.y + view.h) - target.y};
}

Vector2 ScreenToTarget(const SDL_Rect& view, Vector2 screen) {
  return {screen.x + static_cast<float>(view.x), static_cast<float>(view.y + view.h) - screen.y};
}

}  // namespace ng
