/*
 * Turns Escape, a lost focus and size changes into presses of the game's own widgets and entries
 * in the stored settings. RestoreWindowSize only alters the current GameSettings, so it has to run
 * before the window is opened from them.
 */
#include "app/window_keys.h"

#include "app/battle_launch.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "frontend/start_screen.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "platform/ui/ui_test_helper.h"

namespace ng::app {
namespace {

constexpr const char* kHangarBack = "UICanvas/Weapons/BottomImage/BackButton";
constexpr const char* kHangarHelpClose = "UICanvas/HelpWindow/Cancel";

bool FullScreen(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

}  // namespace

void GoBack() {
  if (StartScreen::instance) {
    StartScreen::instance->OnEscape();
    return;
  }
  // The hangar has to be active both by its own flag and in the scene hierarchy; otherwise Escape
  // falls through to the battle's pause button.
  UICanvas* hangar = UICanvas::Instance();
  if (hangar && hangar->IsActive && hangar->gameObject()->activeInHierarchy()) {
    // The first-run help covers the back button: Escape closes it first, as its × does.
    SceneObject* help = hangar->gameObject()->Find("HelpWindow");
    PressWidget(help && help->activeInHierarchy() ? kHangarHelpClose : kHangarBack);
    return;
  }
  PressPauseButton();
}

void PauseOnFocusLost() {
  if (GameController::instance && GameController::instance->gameIsActive) PressPauseButton();
}

void RestoreWindowSize(const CommandLine& cl) {
  // Looking up the width key alone is enough, because RememberWindowSize stores width and height
  // together.
  if (cl.windowWidth > 0 || !StoredSettings::HasKey(StoredKeys::kWindowWidth)) return;
  const int width = StoredSettings::GetInt(StoredKeys::kWindowWidth);
  const int height = StoredSettings::GetInt(StoredKeys::kWindowHeight);
  // A size from a damaged store or a long-gone monitor is not worth a window.
  if (width < 100 || height < 100 || width > 16384 || height > 16384) return;
  GameSettings::Current().windowWidth = width;
  GameSettings::Current().windowHeight = height;
}

void RememberWindowSize(SDL_Window* window) {
  // Storing the full-screen size would make the next start open a window as large as the desktop.
  if (FullScreen(window)) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  StoredSettings::SetInt(StoredKeys::kWindowWidth, width);
  StoredSettings::SetInt(StoredKeys::kWindowHeight, height);
}

void ToggleFullScreen(SDL_Window* window) {
  // A flag of 0 means windowed; the desktop variant keeps the display's resolution, so no video
  // mode change is involved.
  SDL_SetWindowFullscreen(window, FullScreen(window) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace ng::app
