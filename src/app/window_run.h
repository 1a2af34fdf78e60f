// The two drawn runs: the game in its window, and a headless screenshot.
#pragma once

#include "app/command_line.h"

namespace ng::app {

// Opens the window and runs the frame loop until it is closed; F12 saves a
// screenshot into the data folder. Returns the exit code.
int RunWindow(const CommandLine& cl);
// Runs --after seconds of game time at 60 frames a second with no display
// and saves the last frame to --screenshot as PNG. Returns the exit code.
int RunScreenshot(const CommandLine& cl);

}  // namespace ng::app
