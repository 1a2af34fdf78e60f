// The start screen's leaderboard panel "Rank": the Normal and Endless toggles,
// each with its list of template rows and the empty-list warning.
#pragma once

#include "platform/core/scene_object.h"

namespace ng::scenes::start {

// Builds "Rank" under the start screen's object, hidden until the rankings arrive.
SceneObject* BuildRankPanel(SceneObject* startScreen);

}  // namespace ng::scenes::start
