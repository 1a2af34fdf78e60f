#include "scenes/start/rank_panel.h"

#include "scenes/battle/widgets.h"

namespace ng::scenes::start {

// Rows, toggles and their components come with the leaderboard client.
SceneObject* BuildRankPanel(SceneObject* startScreen) {
  SceneObject* rank = battle::AddWidget(startScreen, "Rank", battle::Stretch());
  rank->SetActive(false);
  return rank;
}

}  // namespace ng::scenes::start
