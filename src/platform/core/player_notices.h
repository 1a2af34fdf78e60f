// Messages the player must see, whatever the log level: a document replaced,
// progress that could not be saved. Anything may post one; the front end that
// is running (the window's notice line, the headless runner's stderr) shows
// each once, keeping its own place in the list.
#pragma once

#include <string>
#include <vector>

namespace ng {

class PlayerNotices {
 public:
  // Adds `text` (one line) unless it was posted before in this run, and logs
  // it as a warning, so the log file holds what the player was told.
  static void Post(std::string text);
  // Every notice of the run, oldest first.
  static const std::vector<std::string>& All();
  static void Reset();
};

}  // namespace ng
