// Operating widgets by path for tests and bots. Input goes through the
// current event system, so raycast targets, interactable switches, covering
// panels and clipping all apply as they would to a player's finger.
//
// Called between frames, a helper runs the frames it needs on App::current()
// (1/60 s each) and judges the outcome inside the frame, before end-of-frame
// destruction (a click that loads another scene still counts). Called inside
// a frame (a bot's Update), it routes the input at once.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/math.h"

namespace ng {

// Centre of the active widget's rect on the screen, pixels from the bottom
// left; nullopt when no active object with a RectTransform has that path.
std::optional<Vector2> WidgetScreenCenter(std::string_view path);

// Presses and releases on the centre of the active widget at `path` (as
// FindObject finds it). True when a click handler took the click, the point
// hit the widget or one of its children (nothing covered it), and the taker
// is interactable if it is a selectable.
bool PressWidget(std::string_view path);

// Presses on the widget's centre, moves by `delta` pixels in `steps` equal
// moves (one frame each) and releases. True when a drag began from a press
// on the widget or one of its children.
bool DragWidget(std::string_view path, Vector2 delta, int steps = 4);

}  // namespace ng
