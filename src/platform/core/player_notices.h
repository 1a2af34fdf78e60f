// Messages the player must see, whatever the log level: a document replaced,
// progress that could not be saved. Anything may post one; the front end that
// is running (the window, the headless runner) takes them and shows them.
#pragma once

#include <string>
#include <vector>

namespace ng {

class PlayerNotices {
 public:
  // Queues `text` (one line) unless the same text is already waiting.
  static void Post(std::string text);
  // The waiting notices, oldest first; the queue is empty afterwards.
  static std::vector<std::string> TakeAll();
  static bool Waiting();
  static void Reset();
};

}  // namespace ng
