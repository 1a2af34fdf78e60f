#include "app/drawn_run.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/drawn_run_entry.h"

namespace ng::app {
namespace {

// Beside the executable in a build tree; in lib/novagates/ of an install.
std::string ModulePath() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  const std::string name = kDrawnRunModule;
  if (ec) return name;
  const std::filesystem::path beside = self.parent_path() / name;
  const std::filesystem::path installed = self.parent_path().parent_path() / "lib" / "novagates" / name;
  return std::filesystem::exists(beside, ec) || !std::filesystem::exists(installed, ec) ? beside.string()
                                                                                       : installed.string();
}

}  // namespace

int RunDrawn(DrawnRun run, const CommandLine& cl) {
  const std::string path = ModulePath();
  // Never closed: SDL's own threads and exit handlers may outlive the run.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    std::fprintf(stderr, "novagates: cannot load the drawing module: %s\n", ::dlerror());
    return 1;
  }
  const char* symbol = run == DrawnRun::Window ? kRunWindowSymbol : kRunScreenshotSymbol;
  auto* entry = reinterpret_cast<DrawnRunEntry>(::dlsym(module, symbol));
  if (!entry) {
    std::fprintf(stderr, "novagates: %s has no %s\n", path.c_str(), symbol);
    return 1;
  }
  return entry(cl);
}

}  // namespace ng::app
