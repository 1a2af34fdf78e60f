// Where the autoplay bot steers the craft: the x it makes for this frame.
#pragma once

#include "platform/core/math.h"

namespace ng::app {

constexpr float kFingerSpeed = 10;  // how fast a thumb slides, units per second

// The x (world units) the craft at `craft` should make for this frame; the
// craft's mover (PlayerMoving::instance) must exist.
float ChooseTargetX(Vector3 craft);

}  // namespace ng::app
