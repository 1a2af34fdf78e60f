// Shared pieces of the harnesses: a broken promise aborts (libFuzzer saves the
// input), and a scratch folder lives as long as the process.
#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"

namespace ng::fuzz {

// Aborts with `what` when a promise of the code under test does not hold.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: broken promise: %s\n", what);
  std::abort();
}

// A fresh folder under $TMPDIR (or /tmp), removed when the process ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/novagates-fuzz-XXXXXX";
    Require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Start-up of every harness: the log off (lines about rejected inputs would
// drown libFuzzer's output and slow every run) and a scratch folder for the
// process, which also holds the writable data folder.
inline ScratchFolder& StartHarness() {
  Log::SetEnabled(false);
  static ScratchFolder folder;
  DataFolders::SetWritable(folder / "writable");
  return folder;
}

// Replaces the file at `path` with the input bytes.
inline void WriteInput(const std::string& path, const uint8_t* data, size_t size) {
  Require(WriteFileAtomic(path, std::string(reinterpret_cast<const char*>(data), size), false), "write the input");
}

}  // namespace ng::fuzz
