// The plain headless run: the game's first scene for a stretch of game time,
// with no window and no sound (a smoke run of the start-up path).
#pragma once

#include "app/command_line.h"

namespace ng::app {

// Runs --seconds of game time at 60 frames a second; returns the exit code.
int RunHeadless(const CommandLine& cl);

}  // namespace ng::app
