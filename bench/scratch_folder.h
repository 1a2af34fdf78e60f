// A scratch folder for benchmarks under $TMPDIR (or /tmp), removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace ng {

// The constructor makes a uniquely named folder with mkdtemp and the destructor deletes it with
// all it holds; path() is empty when the folder could not be made.
class ScratchFolder {
 public:
  ScratchFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/novagates-bench-XXXXXX";
    path_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // A copy's destructor would delete the folder under the other object.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace ng
