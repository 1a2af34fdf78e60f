/*
 * Reads files through one bounded loop, and replaces them by writing a temp file beside the target
 * and renaming it over. The small helpers pass a failure up as an errno value, and the public
 * calls turn it into one line of text; ReadFile and WriteFileAtomic only add logging to their To
 * counterparts. The one piece of state kept between calls is the counter behind the temp names,
 * whose pattern RemoveStaleTempFiles later recognises.
 */
#include "platform/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace ng {
namespace {

// strerror is not safe off the main thread; the error category is.
std::string Reason(int err) { return std::error_code(err, std::generic_category()).message(); }

// Closes on scope exit unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    // A negative value means that the open failed or Close() has already run, so nothing is closed
    // twice.
    if (fd_ >= 0) ::close(fd_);
  }
  // Two copies would both close the same number, which by then could belong to another open file.
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now; returns 0 or the errno of close.
  int Close() {
    const int result = ::close(fd_);
    // Cleared even when close fails, so the destructor does not try again on a number that may
    // have been reused.
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

// Returns 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      // A signal arrived before anything was written; the same bytes are tried again.
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take only part of the bytes: if it accepts 4 of 10, the next round offers the
    // remaining 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return 0;
}

// Opens a fresh file beside `path` (mode 0666 less the umask, as the target
// would get); fills `temp` with its name.
Descriptor OpenTemp(const std::string& path, std::string& temp) {
  // Shared by all threads, so two writes to the same path at once get different temp names; the
  // process id in the stem keeps processes apart.
  static std::atomic<unsigned> counter{0};
  const std::string stem = path + ".tmp-" + std::to_string(::getpid()) + "-";
  for (;;) {
    temp = stem + std::to_string(counter.fetch_add(1));
    // O_EXCL refuses a name that exists, so a leftover from an earlier process with the same id is
    // skipped for the next number, not overwritten.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // Other failures come back as an invalid Descriptor with errno still set for the caller to
    // read.
    if (fd >= 0 || errno != EEXIST) return Descriptor(fd);
  }
}

// "4 MiB", "512 KiB" or "100 bytes".
std::string SizeText(size_t bytes) {
  // Only exact multiples use the larger unit: 1536 leaves 512 over 1024, so it reads "1536 bytes",
  // not a rounded "1 KiB".
  if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

// True for "<anything>.tmp-<digits>-<digits>", the names OpenTemp makes.
bool IsTempName(const std::string& name) {
  // For "save.json.tmp-812-3" the mark is at 9, the tail after its 5 characters is "812-3", and
  // the dash splits it into "812" and "3". A mark at 0 has no file name before it and is refused.
  const size_t mark = name.rfind(".tmp-");
  if (mark == std::string::npos || mark == 0) return false;
  const std::string_view tail = std::string_view(name).substr(mark + 5);
  const size_t dash = tail.find('-');
  const auto digits = [](std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return dash != std::string_view::npos && digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1));
}

// Returns 0 or the errno of the failed step.
int SyncFolder(const std::string& folder) {
  // A rename changes the folder's entries, not the file's data, so it survives a power loss only
  // once the folder itself is synced.
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) return errno;
  if (::fsync(dir.get()) != 0) return errno;
  return dir.Close();
}

// Writes into an existing device or pipe as it stands.
bool WriteInPlace(const std::string& path, std::string_view bytes, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  int err = fd.valid() ? WriteAll(fd.get(), bytes) : errno;
  // Closes here only after a complete write, so an earlier error is not overwritten; otherwise the
  // destructor closes.
  if (err == 0) err = fd.Close();
  if (err == 0) return true;
  error = "cannot write " + path + ": " + Reason(err);
  return false;
}

}  // namespace

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool ReadFileTo(const std::string& path, std::string& bytes, std::string& error, size_t maxBytes) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    // Saved first, because building the message may change errno.
    const int err = errno;
    error = "cannot open " + path + ": " + Reason(err);
    return false;
  }
  const auto tooLarge = [&] {
    error = "cannot read " + path + ": it is larger than " + SizeText(maxBytes);
    return false;
  };
  std::string content;
  struct stat info {};
  if (::fstat(fd.get(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) {
      error = "cannot read " + path + ": it is a folder";
      return false;
    }
    // The size is only a hint for an early refusal and one allocation: pipes and some special
    // files report 0, and a file can grow while it is read.
    if (info.st_size > 0) {
      if (static_cast<uintmax_t>(info.st_size) > maxBytes) return tooLarge();
      content.reserve(static_cast<size_t>(info.st_size));
    }
  }
  char buffer[1 << 16];
  for (;;) {
    // This check holds the limit whatever fstat said. Content may pass maxBytes by at most one
    // buffer before it is refused; a file of exactly maxBytes is accepted.
    if (content.size() > maxBytes) return tooLarge();
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      const int err = errno;
      if (err == EINTR) continue;
      error = "cannot read " + path + ": " + Reason(err);
      return false;
    }
    content.append(buffer, static_cast<size_t>(n));
  }
  // Assigned only now, so a failed read leaves the caller's `bytes` as they were.
  bytes = std::move(content);
  return true;
}

std::optional<std::string> ReadFile(const std::string& path, size_t maxBytes) {
  std::string bytes, error;
  if (ReadFileTo(path, bytes, error, maxBytes)) return bytes;
  Log::Warning(error);
  return std::nullopt;
}

bool WriteFileAtomicTo(const std::string& path, std::string_view bytes, std::string& error, bool durable) {
  const fs::path target(path);
  // Refuses an empty path or one ending in a slash, such as "saves/".
  if (!target.has_filename()) {
    error = "cannot write " + path + ": not a file path";
    return false;
  }
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::error_code ec;
  fs::create_directories(folder, ec);
  std::error_code probe;
  // The outcome decides, not `ec`: what matters is that a folder is there now.
  if (!fs::is_directory(folder, probe)) {
    error = "cannot create folder " + folder + ": " + (ec ? ec.message() : std::string("a file is in the way"));
    return false;
  }

  // A device or a pipe (--report /dev/stdout, a FIFO) has nothing to replace:
  // renaming a temp file over it would swap the device itself for a file.
  std::error_code statusError;
  const fs::file_status status = fs::status(target, statusError);
  // A folder at the target is not caught here; the rename below fails on it and the temp file is
  // removed.
  if (!statusError && fs::exists(status) && !fs::is_regular_file(status) && !fs::is_directory(status)) {
    return WriteInPlace(path, bytes, error);
  }

  std::string temp;
  Descriptor fd = OpenTemp(path, temp);
  if (!fd.valid()) {
    error = "cannot write " + path + ": cannot create a temp file: " + Reason(errno);
    return false;
  }
  // Takes the error as a value, since the close and unlink here could change errno. The descriptor
  // is already empty when the close step itself failed.
  const auto fail = [&](const char* step, int err) {
    if (fd.valid()) fd.Close();
    ::unlink(temp.c_str());
    error = "cannot write " + path + ": " + step + ": " + Reason(err);
    return false;
  };
  if (int err = WriteAll(fd.get(), bytes)) return fail("write", err);
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on a file with missing contents.
  if (durable && ::fsync(fd.get()) != 0) return fail("fsync", errno);
  // Closed before the rename, because close can still report a write error and the old file is
  // then kept.
  if (int err = fd.Close()) return fail("close", err);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename", errno);
  if (durable) {
    if (int err = SyncFolder(folder)) {
      error = "wrote " + path + " but cannot sync its folder: " + Reason(err);
      return false;
    }
  }
  return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes, bool durable) {
  std::string error;
  if (WriteFileAtomicTo(path, bytes, error, durable)) return true;
  Log::Error(error);
  return false;
}

bool SyncFilesTo(const std::vector<std::string>& paths, std::string& error) {
  // Folders are gathered first and synced after all files: "a/x", "a/y" and "b/z" cost three file
  // syncs and two folder syncs.
  std::vector<std::string> folders;
  for (const std::string& path : paths) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) {
      error = "cannot sync " + path + ": " + Reason(errno);
      return false;
    }
    const fs::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
  }
  for (const std::string& folder : folders) {
    if (int err = SyncFolder(folder)) {
      error = "cannot sync folder " + folder + ": " + Reason(err);
      return false;
    }
  }
  return true;
}

bool DeleteFile(const std::string& path) {
  if (::unlink(path.c_str()) == 0) return true;
  const int err = errno;
  // A missing file is the wanted result already.
  if (err == ENOENT) return true;
  Log::Error("cannot delete " + path + ": " + Reason(err));
  return false;
}

bool CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  std::error_code probe;
  if (fs::is_directory(path, probe)) return true;
  Log::Error("cannot create folder " + path + ": " + (ec ? ec.message() : std::string("a file is in the way")));
  return false;
}

int RemoveStaleTempFiles(const std::string& folder) {
  std::error_code ec;
  int removed = 0;
  // The error_code forms keep the walk from throwing; a folder that cannot be opened or read
  // further ends the loop with the count so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (!IsTempName(name) || !it->is_regular_file(typeError)) continue;
    if (::unlink(it->path().c_str()) == 0)
      ++removed;
    else
      Log::Warning("cannot remove the stale temp file " + it->path().string() + ": " + Reason(errno));
  }
  return removed;
}

std::string MoveAside(const std::string& path) {
  std::error_code ec;
  // symlink_status looks at the link itself, so a dangling link counts as present and can be moved
  // too.
  if (!fs::exists(fs::symlink_status(path, ec))) {
    Log::Error("cannot move " + path + " aside: " + (ec ? ec.message() : std::string("no such file")));
    return "";
  }
  for (int n = 1;; ++n) {
    std::string aside = path + ".damaged-" + std::to_string(n);
    // rename would silently replace an existing file, so taken names are passed over: with 1 and 2
    // in use, the file becomes ".damaged-3".
    if (fs::exists(fs::symlink_status(aside, ec))) continue;
    if (::rename(path.c_str(), aside.c_str()) != 0) {
      const int err = errno;
      Log::Error("cannot move " + path + " aside to " + aside + ": " + Reason(err));
      return "";
    }
    return aside;
  }
}

}  // namespace ng
