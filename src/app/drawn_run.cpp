/*
 * Loads the drawing module at run time, looks up one of its two C entry points by name and returns
 * the exit code that entry point gives.
 */
#include "app/drawn_run.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "app/drawn_run_entry.h"
#include "platform/core/module_path.h"

namespace ng::app {

int RunDrawn(DrawnRun run, const CommandLine& cl) {
  const std::string path = ModulePath(kDrawnRunModule);
  // Never closed: SDL's own threads and exit handlers may outlive the run.
  void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  // RTLD_NOW resolves the module's functions during the load, so an unresolved one is reported
  // here and not in the middle of a run.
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
