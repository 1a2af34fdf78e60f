// Runs the novagates program built beside the test program, for whole-game
// tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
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

// Runs `program` with `arguments`, keeping what it said on stderr in `said`
// (through the file `stderrFile`); returns its exit code, -1 when it did not
// exit (a crash or an abort).
inline int RunKeepingStderr(const std::string& program, const std::string& arguments, const std::string& stderrFile,
                            std::string& said) {
  const int status = std::system((Quoted(program) + " " + arguments + " >/dev/null 2>" + Quoted(stderrFile)).c_str());
  said.clear();
  if (std::FILE* f = std::fopen(stderrFile.c_str(), "rb")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) said.append(buffer, n);
    std::fclose(f);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace ng::test
