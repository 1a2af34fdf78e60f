// One finger as both halves of the engine hear it: the touch state (game
// queries, collider presses) and the event system (widgets). The window's
// input, bots and tests all drive fingers through these.
#pragma once

#include "platform/core/math.h"

namespace ng::fingers {

void Press(int finger, Vector2 screen);
void Move(int finger, Vector2 screen);
void Release(int finger, Vector2 screen);
// Takes a held finger away (focus lost): the game sees it cancelled, the
// widgets see it lifted far off every widget, so nothing clicks.
void Cancel(int finger);

}  // namespace ng::fingers
