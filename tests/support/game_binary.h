// Runs the novagates program built beside the test program, for whole-game
// tests.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace ng::test {

inline std::string GamePath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "novagates";
}

inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs the game with `arguments`; returns its exit code (output is dropped).
inline int RunGame(const std::string& arguments) {
  const int status = std::system((Quoted(GamePath()) + " " + arguments + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ng::test
