// The layer rule of the source tree, checked on the text of its includes:
// engine (src/platform) < SDL backend (src/platform/backend/sdl);
// engine < data < game (flow, levels, combat, hangar, online, frontend) <
// scenes < app, tools. A layer includes its own headers and those of the
// layers it stands on; only the app sees the SDL backend. The leaderboard
// server (src/server) includes only itself and the record "online/info.h".
#pragma once

#include <string>
#include <vector>

namespace ng::test {

struct LayerViolation {
  std::string file;      // relative to the checked root, with '/'
  int line = 0;          // 1-based
  std::string included;  // the quoted path
  std::string why;

  // "file:line: why"
  std::string ToString() const;
};

// Every quoted #include of the .h and .cpp files under `sourceRoot` (a src/
// folder) that breaks the layer rule, in path then line order. Files or
// includes outside every known layer are reported too, so a new folder has to
// be given a layer before it is used.
std::vector<LayerViolation> FindLayerViolations(const std::string& sourceRoot);

}  // namespace ng::test
