/*
 * Prepares the process for the first scene from a parsed command line, and presses two game
 * buttons on behalf of the caller. PrepareGameRun takes the data folder lock before it changes a
 * setting or registers a scene, so a refused folder leaves those untouched. PlayButtonPresser
 * works through the injected finger over two frames, while PressPauseButton invokes the click
 * handler directly.
 */
#include "app/battle_launch.h"

#include "app/run_guard.h"
#include "app/run_log.h"
#include "data/config_data_reader_writer.h"
#include "data/game_constants.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "platform/io/data_folders.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/finger_injection.h"
#include "platform/ui/ui_test_helper.h"
#include "scenes/art/art_catalogue.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/start/start_scene.h"

namespace ng::app {
namespace {

constexpr const char* kPlayButtonPath = "UICanvas/Weapons/BottomImage/PlayButton";

}  // namespace

// --battle decides alone, so its reader need not set firstScene as well.
int FirstScene(const CommandLine& cl) { return cl.battle ? kBattleSceneIndex : cl.firstScene; }

std::optional<FolderLock> PrepareGameRun(const CommandLine& cl, std::string& error) {
  // The override has to be in place before OpenDataFolder picks the folder.
  if (!cl.dataDir.empty()) DataFolders::SetWritable(cl.dataDir);
  std::optional<FolderLock> lock = OpenDataFolder(error);
  if (!lock) return std::nullopt;
  // ParseSize accepts only sides of 1 or more and sets both, so a positive width vouches for the
  // height too.
  if (cl.windowWidth > 0) {
    GameSettings::Current().windowWidth = cl.windowWidth;
    GameSettings::Current().windowHeight = cl.windowHeight;
  }
  if (!cl.leaderboardUrl.empty()) GameSettings::Current().leaderboardUrl = cl.leaderboardUrl;
  // Straight into the battle scene: Normal, as the start screen's first button leaves it.
  if (FirstScene(cl) == kBattleSceneIndex)
    StoredSettings::SetInt(StoredKeys::kGameType, static_cast<int>(GameType::Normal));
  StoreChosenLanguage(cl);
  SwitchLogOffForTheGame(cl);
  scenes::RegisterGameArt();
  scenes::RegisterStartScene();
  scenes::RegisterBattleScene();
  return lock;
}

void StoreChosenLanguage(const CommandLine& cl) {
  if (!cl.language.empty()) StoredSettings::SetString(StoredKeys::kLanguage, cl.language);
}

void PlayButtonPresser::BeforeFrame() {
  constexpr int kFinger = 0;
  if (released_) return;
  // Second step: the finger lifts at the stored point, even if the button has moved since, and
  // released_ ends the work for good.
  if (pressedAt_) {
    fingers::Release(kFinger, *pressedAt_);
    released_ = true;
    return;
  }
  UICanvas* ui = UICanvas::Instance();
  const bool hangarUp = ui && ui->hasStarted && ui->IsActive && ui->gameObject()->activeInHierarchy() &&
                        ConfigDataReaderWriter::AllConfigsLoaded() && GameController::instance &&
                        EventSystem::current();
  if (!hangarUp) return;
  // If the button has no centre yet, pressedAt_ stays empty and the next frame tries again.
  pressedAt_ = WidgetScreenCenter(kPlayButtonPath);
  if (pressedAt_) fingers::Press(kFinger, *pressedAt_);
}

void PressPauseButton() {
  GameController* gc = GameController::instance.get();
  SceneObject* pause = gc ? gc->pauseButton.get() : nullptr;
  if (!pause || !pause->activeInHierarchy()) return;
  // Invoke bypasses the event system, so the button's own state is checked here first.
  if (auto* button = pause->GetComponent<Button>(); button && button->interactable() && button->isActiveAndEnabled())
    button->onClick.Invoke();
}

}  // namespace ng::app
