#include "online/name_dialog.h"

#include <string>

#include "data/stored_keys.h"
#include "platform/core/objects.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace ng::online {
namespace {

constexpr const char* kNameDialog = "RankNameEdit";
constexpr const char* kRankPanel = "Rank";
constexpr const char* kStatusText = "PopupPanel/StatusText";

SceneObject* NameDialog() {
  SceneObject* found = nullptr;
  ForEachSceneObject([&](SceneObject& o) {
    if (!found && o.name() == kNameDialog) found = &o;
  });
  return found;
}

SceneObject* RankPanel(SceneObject* dialog) {
  SceneObject* parent = dialog ? dialog->parent() : nullptr;
  return parent ? parent->Find(kRankPanel) : nullptr;
}

}  // namespace

bool NameDialogShowing() {
  SceneObject* dialog = NameDialog();
  return dialog && dialog->activeInHierarchy();
}

void SwapNameDialogForRankings() {
  SceneObject* dialog = NameDialog();
  if (SceneObject* rank = RankPanel(dialog)) rank->SetActive(true);
  if (dialog) dialog->SetActive(false);
}

const char* LeaderboardStatusText(LeaderboardStatus status) {
  const bool english = StoredKeys::Language() == StoredKeys::kEnglish;
  switch (status) {
    case LeaderboardStatus::Connecting: return english ? "connecting…" : "正在连接…";
    case LeaderboardStatus::Unreachable: return english ? "the leaderboard cannot be reached" : "无法连接排行榜";
    case LeaderboardStatus::Unreadable: return english ? "the leaderboard's answer cannot be read" : "排行榜的数据无法读取";
    case LeaderboardStatus::NoRankings: return english ? "no rankings yet" : "暂无排行数据";
    case LeaderboardStatus::None: break;
  }
  return "";
}

void ShowLeaderboardStatus(LeaderboardStatus status) {
  SceneObject* dialog = NameDialog();
  SceneObject* line = dialog ? dialog->Find(kStatusText) : nullptr;
  if (Text* text = line ? line->GetComponent<Text>() : nullptr) text->text = LeaderboardStatusText(status);
}

}  // namespace ng::online
