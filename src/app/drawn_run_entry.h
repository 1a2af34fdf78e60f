// What the executable and the drawing module agree on: the module's file
// name and its two entry points (RunWindow and RunScreenshot of window_run.h).
#pragma once

#include "app/command_line.h"

namespace ng::app {

inline constexpr const char* kDrawnRunModule = "libnovagates_window.so";
inline constexpr const char* kRunWindowSymbol = "NovaGatesRunWindow";
inline constexpr const char* kRunScreenshotSymbol = "NovaGatesRunScreenshot";
using DrawnRunEntry = int (*)(const CommandLine&);

}  // namespace ng::app
