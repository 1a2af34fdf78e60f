// A tiny scene that exercises the engine layer until the game's own scenes
// exist: orbiting objects driven by a behaviour, a routine that reports once
// a second, and tweens (a full turn, a scale pulse and a shake).
#pragma once

#include "platform/core/scene.h"

namespace ng::scenes {

// Fills `scene` with the demo objects.
void BuildDemoScene(Scene& scene);

}  // namespace ng::scenes
