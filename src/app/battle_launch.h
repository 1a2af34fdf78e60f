// What the window and the screenshot runs share until the start screen and
// the hangar are drawn: the battle scene opens and a battle on the current
// gate starts as soon as the hangar is up, as if its battle button were tapped.
#pragma once

#include <optional>
#include <string>

#include "app/command_line.h"
#include "platform/io/folder_lock.h"

namespace ng::app {

// Settles what the start screen would leave behind: the data folder (opened
// and locked first), the window size, Normal mode stored, the log off;
// registers the art and, in the running App, the battle scene. Nullopt, with
// the reason in `error`, when the data folder cannot be used.
std::optional<FolderLock> PrepareBattleRun(const CommandLine& cl, std::string& error);

// Taps the battle button once: call before every frame.
class BattleLauncher {
 public:
  void BeforeFrame();
  bool launched() const { return launched_; }

 private:
  bool launched_ = false;
};

// Escape: does what tapping the pause button does, while the button shows.
void PressPauseButton();

}  // namespace ng::app
