/*
 * Works out the writable and shipped data folders on first request and keeps them in one
 * process-wide state. An override fills the same slot that resolving would, so the getters need
 * not tell them apart. Paths are normalised before they are stored, and the code that derives a
 * parent folder relies on that.
 */
#include "platform/io/data_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/core/log.h"
#include "platform/io/files.h"

#ifndef NOVAGATES_INSTALL_PREFIX
#error "NOVAGATES_INSTALL_PREFIX must be defined by the build"
#endif

namespace fs = std::filesystem;

namespace ng {
namespace {

// An empty optional means not resolved yet. writableCreated is separate because SetWritable stores
// a path without creating the folder.
struct Folders {
  std::optional<std::string> writable;
  bool writableCreated = false;
  std::optional<std::string> shipped;
};

Folders& State() {
  static Folders folders;
  return folders;
}

// Absolute, normalised, no trailing slash (except for "/" itself).
std::string Clean(const std::string& dir) {
  std::error_code ec;
  fs::path p = fs::absolute(dir, ec);
  if (ec) p = dir;
  // Works on the text alone, so the path need not exist and symlinks stay: "/opt/g/bin/../share/"
  // becomes "/opt/g/share/", and the loop then drops the last slash.
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// XDG base directories must be absolute; a relative value is ignored.
std::optional<std::string> AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  // The first-character test also turns away a variable that is set but empty.
  if (!value || value[0] != '/') return std::nullopt;
  return std::string(value);
}

std::string HomeFolder() {
  if (auto home = AbsoluteEnv("HOME")) return *home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) return user->pw_dir;
  return "/";
}

std::string ResolveWritable() {
  if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return Clean(*xdg + "/novagates");
  return Clean(HomeFolder() + "/.local/share/novagates");
}

std::string ResolveShipped() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, the current folder stands in for the executable's.
  const fs::path exeFolder = ec ? fs::current_path(ec) : exe.parent_path();
  const std::string beside = Clean(exeFolder.string() + "/assets/StreamingAssets");
  if (fs::is_directory(beside, ec)) return beside;
  // An installed copy moved to another prefix still finds its data.
  const std::string relative = Clean(exeFolder.string() + "/../share/novagates/StreamingAssets");
  if (fs::is_directory(relative, ec)) return relative;
  const std::string installed = Clean(std::string(NOVAGATES_INSTALL_PREFIX) + "/share/novagates/StreamingAssets");
  if (fs::is_directory(installed, ec)) return installed;
  Log::Warning("no shipped data folder at " + beside + " or " + installed);
  // Returned although it does not exist; shipped() caches it, so the search and its warning are
  // not repeated on each call.
  return beside;
}

}  // namespace

const std::string& DataFolders::writable() {
  auto& state = State();
  if (!state.writable) state.writable = ResolveWritable();
  if (!state.writableCreated) {
    CreateDirectories(*state.writable);  // logs on failure; later writes report their own errors
    // Set even when creation failed, so it is not tried again until SetWritable or Reset clears
    // the flag.
    state.writableCreated = true;
  }
  return *state.writable;
}

void DataFolders::SetWritable(const std::string& dir) {
  State().writable = Clean(dir);
  State().writableCreated = false;
}

const std::string& DataFolders::shipped() {
  auto& state = State();
  if (!state.shipped) state.shipped = ResolveShipped();
  return *state.shipped;
}

void DataFolders::SetShipped(const std::string& dir) { State().shipped = Clean(dir); }

// Depends on the path having no trailing slash: the parent of "/g/assets/StreamingAssets" is
// "/g/assets", but with a slash at the end only that slash would go.
std::string DataFolders::assets() { return fs::path(shipped()).parent_path().string(); }

const std::string& DataFolders::applicationData() { return writable(); }

// Destroys the cached strings, so references obtained earlier from writable() or shipped() must
// not be used afterwards.
void DataFolders::Reset() { State() = Folders{}; }

}  // namespace ng
