// What the window, screenshot and plain headless runs share: the data folder,
// both scenes declared, the first one chosen; a screenshot run may tap the
// hangar's play button as a player would.
#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "platform/core/math.h"
#include "platform/io/folder_lock.h"

namespace ng::app {

// The build index the run opens: the battle scene for --battle or
// --scene battle, else the start scene.
int FirstScene(const CommandLine& cl);

// Opens and locks the data folder, applies the window size, stores the
// --lang language (and Normal mode when the run skips the start screen),
// switches the log off and declares the art and both scenes in the running
// App. Nullopt, with the reason in `error`, when the data folder cannot be used.
std::optional<FolderLock> PrepareGameRun(const CommandLine& cl, std::string& error);

// Stores the --lang language as "Lge", if one was given.
void StoreChosenLanguage(const CommandLine& cl);

// Taps the hangar's play button once, as soon as the hangar is up: a finger
// down on the button's centre before one frame and up before the next. Call
// before every frame.
class PlayButtonPresser {
 public:
  void BeforeFrame();

 private:
  std::optional<Vector2> pressedAt_;
  bool released_ = false;
};

// Escape: does what tapping the pause button does, while the button shows.
void PressPauseButton();

}  // namespace ng::app
