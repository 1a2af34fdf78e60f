// The battle scene (build index 1): the managers, the craft with its guns,
// the HUD, hit-point bar and hangar canvases, and the templates the spawners
// copy. Art is plain named shapes until the presentation work lands.
#pragma once

#include "data/game_constants.h"
#include "platform/core/scene.h"

namespace ng::scenes {

using ng::kBattleSceneIndex;

// Fills `scene` with the battle content. Root order matters: objects found by
// tag when the managers wake (camera, canvases, HUD texts) come first.
void BuildBattleScene(Scene& scene);

// Declares the battle scene under kBattleSceneIndex for the current App.
void RegisterBattleScene();

}  // namespace ng::scenes
