// The start scene (build index 0): the start screen with its popups, the
// leaderboard client's object and the menu music.
#pragma once

#include "data/game_constants.h"
#include "platform/core/scene.h"

namespace ng::scenes {

using ng::kStartSceneIndex;

// Fills `scene` with the start screen.
void BuildStartScene(Scene& scene);

// Declares the start scene under kStartSceneIndex for the current App.
void RegisterStartScene();

}  // namespace ng::scenes
