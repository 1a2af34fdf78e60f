/*
 * Steps the game through its first scene at a fixed 1/60 s a frame, drawing nothing, then reports
 * how many frames ran and which scene was active at the end. The data folder has to be prepared
 * before the scene loads.
 */
#include "app/headless_run.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/battle_launch.h"
#include "app/run_guard.h"
#include "data/game_constants.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"

namespace ng::app {

int RunHeadless(const CommandLine& cl) {
  App app(AppConfig{.seed = cl.seed});
  std::string error;
  const std::optional<FolderLock> folderLock = PrepareGameRun(cl, error);
  if (!folderLock) {
    std::fprintf(stderr, "novagates: %s\n", error.c_str());
    return 1;
  }
  const int scene = FirstScene(cl);
  std::printf("novagates: running the %s scene headless for %.1f s\n", scene == kStartSceneIndex ? "start" : "battle",
              cl.seconds);
  SceneManager::LoadScene(scene);
  NoticePrinter notices;
  // Rounded to whole frames, but at least one: 5 s gives 300, and 0.001 s rounds to 0 and becomes
  // 1.
  const long frames = std::max(1L, std::lround(cl.seconds * 60));
  for (long i = 0; i < frames && !app.quitRequested(); ++i) {
    notices.Print(stderr);
    if (const auto failure = DocumentLoadFailure()) {
      std::fprintf(stderr, "novagates: %s\n", failure->c_str());
      return 1;
    }
    app.Step(1.0f / 60.0f);
  }
  // The loop prints before it steps, so notices from the last step are still waiting here.
  notices.Print(stderr);
  std::printf("novagates: done after %lld frames in the %s scene\n", static_cast<long long>(app.clock().frameCount),
              SceneManager::activeScene()->name().c_str());
  return 0;
}

}  // namespace ng::app
