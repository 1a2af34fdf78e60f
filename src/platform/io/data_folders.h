// Where the engine reads shipped data and keeps the user's data. Paths come
// back absolute and without a trailing slash; each is resolved once and cached
// until Reset().
#pragma once

#include <string>

namespace ng {

class DataFolders {
 public:
  // Per-user writable folder: the SetWritable value (--data-dir), else
  // $XDG_DATA_HOME/novagates, else $HOME/.local/share/novagates. Created on
  // first use.
  static const std::string& writable();
  static void SetWritable(const std::string& dir);

  // Read-only shipped data: the SetShipped value, else assets/StreamingAssets
  // beside the executable, else <install prefix>/share/novagates/StreamingAssets,
  // whichever exists (beside the executable when neither does).
  static const std::string& shipped();
  static void SetShipped(const std::string& dir);

  // The folder holding the shipped data folder (its parent).
  static std::string assets();

  // The engine's own data path, which "{ROOT}"-style placeholders expand to;
  // the writable folder, since nothing else there is writable.
  static const std::string& applicationData();

  // Forgets overrides and cached paths (tests).
  static void Reset();
};

}  // namespace ng
