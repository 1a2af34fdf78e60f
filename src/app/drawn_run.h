// The window and screenshot runs live in a module of their own
// (libnovagates_window.so beside the executable), so that headless runs
// start without SDL, its video and audio libraries, fonts and PNG.
#pragma once

#include "app/command_line.h"

namespace ng::app {

enum class DrawnRun { Window, Screenshot };

// Loads the module and runs `run` (see window_run.h); the exit code, or 1
// after printing why the module cannot be loaded.
int RunDrawn(DrawnRun run, const CommandLine& cl);

}  // namespace ng::app
