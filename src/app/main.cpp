// Entry point. Without --headless the game opens its window; --headless
// --screenshot saves a picture of the first scene (or the battle),
// --headless --autoplay lets the bot play the battle scene and write its
// report, and --headless alone runs the first scene for a few seconds of
// game time.
#include <cstdio>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_run.h"
#include "app/command_line.h"
#include "app/drawn_run.h"
#include "app/headless_run.h"
#include "app/run_log.h"
#include "platform/core/version.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto cl = ng::app::ParseCommandLine(args);
  if (!cl) {
    std::fputs(ng::app::Usage(), stderr);
    return 2;
  }
  if (cl->help) {
    std::fputs(ng::app::Usage(), stdout);
    return 0;
  }
  if (cl->version) {
    std::printf("novagates %.*s\n", static_cast<int>(ng::kVersion.size()), ng::kVersion.data());
    return 0;
  }
  ng::app::StartRunLog(*cl);
  if (cl->autoplay) return ng::app::RunAutoplay(*cl);
  if (!cl->screenshotPath.empty()) return ng::app::RunDrawn(ng::app::DrawnRun::Screenshot, *cl);
  if (!cl->headless) return ng::app::RunDrawn(ng::app::DrawnRun::Window, *cl);
  return ng::app::RunHeadless(*cl);
}
