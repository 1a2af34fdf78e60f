/*
 * Loads the battle scene behind the start scene and swaps it in once a mode is chosen. LoadCor
 * holds activation back and wakes the play button when the load is nearly done. GameMode stores
 * the mode before it releases that hold through `async`, so the setting is in place when the
 * battle scene starts.
 */
#include "frontend/starting_script.h"

#include "data/game_constants.h"
#include "data/stored_keys.h"
#include "flow/widget_access.h"
#include "platform/io/stored_settings.h"

namespace ng {
namespace {

// Progress values stop at 0.9 while activation is held back.
constexpr float kLoadedEnough = 0.9f;

}  // namespace

void StartingScript::Awake() {
  if (playButton) playButton->SetInteractable(false);
  StartRoutine(LoadCor());
}

void StartingScript::Start() {
  // Writes 1 when the key is absent and -1 on each later start.
  StoredSettings::SetInt(StoredKeys::kOnce, StoredSettings::HasKey(StoredKeys::kOnce) ? -1 : 1);
}

Routine StartingScript::LoadCor() {
  co_await Wait(0.1f);
  async = SceneManager::LoadSceneAsync(kBattleSceneIndex);
  if (!async) co_return;
  async->allowSceneActivation = false;
  while (async->progress() < kLoadedEnough) {
    // Scaled so that the bar is full when the loop ends: progress 0.45 fills half of it.
    if (loadingBar) loadingBar->SetFillAmount(async->progress() / kLoadedEnough);
    co_await NextFrame{};
  }
  widgets::Show(loadingTitle, false);
  if (playButton) playButton->SetInteractable(true);
}

void StartingScript::LoadMainScene() { widgets::Show(gameMode, true); }

void StartingScript::OpenSettings() { widgets::Show(SettingsButton, true); }

void StartingScript::GameMode(int idx) {
  // A locked Endless choice returns before anything is stored, so the earlier mode stands and the
  // battle scene stays held.
  if (idx == 1 && !StoredKeys::IsEndlessUnlocked()) {
    widgets::Show(tipGame, true);
    return;
  }
  StoredSettings::SetInt(StoredKeys::kGameType, idx);
  if (playButton) {
    SceneObject* button = playButton->gameObject();
    widgets::SetChildText(button, "startText", "加载...");
    widgets::Show(button->Find("Loading"), true);
    widgets::Show(button->Find("startText"), false);
  }
  if (async) async->allowSceneActivation = true;
}

}  // namespace ng
