// The game's command line: flags, their values, usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ng::app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  uint64_t seed = 1;
  float seconds = 5;  // how long a headless run lasts
  std::string dataDir;
};

// Parses argv; nullopt (after printing why to stderr) on a bad flag or value.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace ng::app
