// How much a run logs. --log-level holds for the whole run, on stderr;
// without it the log shows info lines and above on stderr until the game
// starts, and the start of the game switches it off as the start screen does:
// info and debug off, warnings and errors into the data folder's log file.
#pragma once

#include "app/command_line.h"

namespace ng::app {

inline constexpr const char* kRunLogFileName = "novagates.log";

// Before anything runs.
void StartRunLog(const CommandLine& cl);
// Where the start screen would switch the log off.
void SwitchLogOffForTheGame(const CommandLine& cl);
// Once the game is over, for the run's own closing lines.
void SwitchLogBackOn();

}  // namespace ng::app
