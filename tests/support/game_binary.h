// Runs the novagates program built beside the test program, for whole-game
// tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/files.h"
#include "support/temp_folder.h"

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

struct GameRun {
  int code;  // the exit code, -1 when the program did not exit (a crash or an abort)
  std::string out, err;  // what it printed on stdout and stderr
};

// Runs `program` with `arguments`, keeping what it printed.
inline GameRun RunKeepingOutput(const std::string& program, const std::string& arguments) {
  TempFolder dir;
  const int status = std::system(
      (Quoted(program) + " " + arguments + " >" + Quoted(dir / "out.txt") + " 2>" + Quoted(dir / "err.txt")).c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(dir / "out.txt").value_or(""),
          ReadFile(dir / "err.txt").value_or("")};
}

// Runs the game with `arguments`, keeping what it printed.
inline GameRun RunGameKeepingOutput(const std::string& arguments) { return RunKeepingOutput(GamePath(), arguments); }

}  // namespace ng::test
