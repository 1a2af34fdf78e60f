// An exclusive, advisory lock on a folder, so that two running copies of the
// game never write the same saves (the second would silently undo the
// first's progress). The lock is an flock on a small file inside the folder;
// the kernel drops it when the process ends, however it ends. In a folder the
// game may not write to, the folder's own descriptor carries the lock.
#pragma once

#include <string>

namespace ng {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Name of the lock file inside the folder.
  static constexpr const char* kFileName = "novagates.lock";

  // Takes the lock on `folder` without waiting. On failure the lock is not
  // held and `error` says why in one line (the folder is in use by another
  // process, or the lock file cannot be created).
  static FolderLock Acquire(const std::string& folder, std::string& error);

  bool held() const { return fd_ >= 0; }
  void Release();

 private:
  explicit FolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace ng
