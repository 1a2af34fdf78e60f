/*
 * Reaches the start screen's name dialog and ranking panel through StartScreen::instance, looked
 * up afresh on each call. Every step of the lookup may give null, and the call then leaves that
 * object alone, so callers need not check whether the start screen exists. Status texts are chosen
 * by the language stored at the moment of writing.
 */
#include "online/name_dialog.h"

#include <string>

#include "data/stored_keys.h"
#include "frontend/start_screen.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace ng::online {
namespace {

constexpr const char* kStatusText = "PopupPanel/StatusText";

SceneObject* NameDialog() { return StartScreen::instance ? StartScreen::instance->rankNameEdit.get() : nullptr; }

}  // namespace

bool NameDialogShowing() {
  SceneObject* dialog = NameDialog();
  return dialog && dialog->activeInHierarchy();
}

void SwapNameDialogForRankings() {
  // Panel and dialog are tested separately, so a missing one does not keep the other from
  // changing.
  if (SceneObject* rank = StartScreen::instance ? StartScreen::instance->leaderBoard.get() : nullptr)
    rank->SetActive(true);
  if (SceneObject* dialog = NameDialog()) dialog->SetActive(false);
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
  // Reached for None: the empty text wipes whatever status stood there before.
  return "";
}

void ShowLeaderboardStatus(LeaderboardStatus status) {
  SceneObject* dialog = NameDialog();
  SceneObject* line = dialog ? dialog->Find(kStatusText) : nullptr;
  if (Text* text = line ? line->GetComponent<Text>() : nullptr) text->text = LeaderboardStatusText(status);
}

}  // namespace ng::online
