// A whole autoplay session: data folder, seed and mode set as the start
// screen would leave them, the battle scene loaded, the bot playing frame by
// frame at a fixed frame time, and the report written.
#pragma once

#include "app/command_line.h"

namespace ng::app {

// Runs the session `cl` describes; returns the process exit code: 0 when the
// run completed and its report was written, 1 otherwise.
int RunAutoplay(const CommandLine& cl);

}  // namespace ng::app
