// The game's 9:16 portrait view inside a render target of any size, and the
// mapping from the target's pixels (SDL: top left, y down) to screen points
// of the view (bottom left, y up, Screen::width() × Screen::height()).
#pragma once

#include <SDL.h>

#include "platform/core/math.h"

namespace ng {

inline constexpr int kViewAspectWidth = 9;
inline constexpr int kViewAspectHeight = 16;

// The largest 9:16 rect centred in a target of `width` × `height` pixels
// (at least 1 × 1); the bars left over stay empty.
SDL_Rect LetterboxView(int width, int height);

// Screen point of the target pixel (x, y): pixels from the view's bottom
// left, y up. Points in the bars lie outside 0..view size.
Vector2 TargetToScreen(const SDL_Rect& view, Vector2 target);
// Target pixel of a screen point of the view.
Vector2 ScreenToTarget(const SDL_Rect& view, Vector2 screen);

}  // namespace ng
