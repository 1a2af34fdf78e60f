// A log file as the log's sink: once the game has switched its log off for
// the player, warnings and errors still go somewhere a maintainer can read
// them. The file is appended to and rotated once it passes a size.
#pragma once

#include <cstddef>
#include <string>

namespace ng {

class LogFile {
 public:
  // When the file has grown past this at opening, it becomes path + ".1".
  static constexpr size_t kRotateBytes = size_t{1} << 20;

  // Sends every log line to `path` (appending) from now on; false when the
  // file cannot be opened, leaving the sink as it was.
  static bool Open(const std::string& path);
  // Back to stderr; closes the file.
  static void Close();
};

}  // namespace ng
