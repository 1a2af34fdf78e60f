// What the window and the screenshot runs share until the start screen is
// drawn: the battle scene opens on the hangar; a screenshot run may tap the
// hangar's play button as a player would.
#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "platform/core/math.h"
#include "platform/io/folder_lock.h"

namespace ng::app {

// Settles what the start screen would leave behind: the data folder (opened
// and locked first), the window size, Normal mode and the --lang language
// stored, the log off; registers the art and, in the running App, the battle
// scene. Nullopt, with the reason in `error`, when the data folder cannot be used.
std::optional<FolderLock> PrepareBattleRun(const CommandLine& cl, std::string& error);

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
