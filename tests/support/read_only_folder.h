// Makes a folder read-only for this process while it lives. Root ignores
// permission bits, so as root the folder gets a read-only bind mount over
// itself; other users get mode 0555. held() is false where neither works, and
// the test skips.
#pragma once

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace ng::test {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string path) : path_(std::move(path)) {
    if (::geteuid() == 0) {
      mounted_ = ::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) == 0;
      if (mounted_ && ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::umount2(path_.c_str(), MNT_DETACH);
        mounted_ = false;
      }
      held_ = mounted_;
    } else {
      held_ = ::chmod(path_.c_str(), 0555) == 0;
    }
  }
  ~ReadOnlyFolder() { Release(); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool held() const { return held_; }
  void Release() {
    if (!held_) return;
    if (mounted_)
      ::umount2(path_.c_str(), MNT_DETACH);
    else
      ::chmod(path_.c_str(), 0755);
    held_ = mounted_ = false;
  }

 private:
  std::string path_;
  bool held_ = false;
  bool mounted_ = false;
};

}  // namespace ng::test
