// Entry point. --autoplay lets the bot play the battle scene headless and
// write its report; without it, until the window backend lands, the engine's
// demo scene runs headless for a few seconds of game time and says so.
#include <cstdio>
#include <string>
#include <vector>

#include "app/autoplay/autoplay_run.h"
#include "app/command_line.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "scenes/demo/demo_scene.h"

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
    std::puts("novagates 0.1.0");
    return 0;
  }
  if (cl->autoplay) return ng::app::RunAutoplay(*cl);

  std::printf(
      "novagates: there is no window yet; running the engine demo scene headless for %.1f s\n"
      "           (novagates --headless --autoplay --gates 1-3 --report FILE lets the bot play the battle)\n",
      cl->seconds);
  ng::App app(ng::AppConfig{.seed = cl->seed});
  ng::SceneManager::Register(0, "Demo", ng::scenes::BuildDemoScene);
  ng::SceneManager::LoadScene(0);
  app.Advance(cl->seconds);
  ng::Log::Info("demo: done after " + std::to_string(app.clock().frameCount) + " frames");
  return 0;
}
