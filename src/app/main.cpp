// Entry point. Until the game's scenes exist this runs the engine's demo
// scene headless for a few seconds of game time and says so.
#include <cstdio>
#include <string>
#include <vector>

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

  std::printf("novagates: the game is not built yet; running the engine demo scene headless for %.1f s\n",
              cl->seconds);
  ng::App app(ng::AppConfig{.seed = cl->seed});
  ng::SceneManager::Register(0, "Demo", ng::scenes::BuildDemoScene);
  ng::SceneManager::LoadScene(0);
  app.Advance(cl->seconds);
  ng::Log::Info("demo: done after " + std::to_string(app.clock().frameCount) + " frames");
  return 0;
}
