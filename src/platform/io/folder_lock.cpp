#include "platform/io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "platform/io/background_writer.h"

namespace ng {
namespace {
std::string Reason(int err) { return std::error_code(err, std::generic_category()).message(); }
}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLock FolderLock::Acquire(const std::string& folder, std::string& error) {
  const std::string path = folder + "/" + kFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    // A read-only folder: lock the folder itself, so a second copy is still
    // kept out (flock works on any descriptor, and needs no write access).
    fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (fd < 0) {
    error = "cannot lock the data folder " + folder + ": cannot open " + path + ": " + Reason(errno);
    return {};
  }
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EINTR) continue;
    ::close(fd);
    error = err == EWOULDBLOCK ? "the data folder " + folder + " is in use by another running copy of the game"
                               : "cannot lock the data folder " + folder + ": " + Reason(err);
    return {};
  }
  return FolderLock(fd);
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  // No save may land in the folder once another copy of the game can take it.
  BackgroundWriter::Shared().WaitIdle();
  ::close(fd_);  // closing the last descriptor drops the flock
  fd_ = -1;
}

}  // namespace ng
