// What every run of the game watches besides the game itself: the data
// folder it holds for itself, documents that could not be loaded at all,
// saves that did not reach the disk, and notices the player must see.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/folder_lock.h"

namespace ng::app {

// Loads the shipped settings file; a reason to stop when it gives no usable
// document key (without one every saved document would read as damaged and
// be set aside, and the player's progress with it).
std::optional<std::string> GameSettingsProblem();

// Makes the writable data folder (after --data-dir has been applied) ready:
// creates it, takes its lock so no second copy of the game writes there, and
// removes temp files that interrupted saves left. On failure returns nullopt
// with a one-line reason in `error`; the run must stop.
std::optional<FolderLock> OpenDataFolder(std::string& error);

// A document that could be loaded from neither folder; the run cannot go on.
std::optional<std::string> DocumentLoadFailure();

// Prints the notices posted since the last call to `out`, one line each.
class NoticePrinter {
 public:
  void Print(std::FILE* out);

 private:
  size_t printed_ = 0;
};

// Ends the run's writes: closes the settings and waits for the document saves
// still being written. Returns one line per store whose writes failed in this
// run ("KestrelConfig.json: 3 failed saves"); empty when everything reached the disk.
std::vector<std::string> FinishSaves();

}  // namespace ng::app
