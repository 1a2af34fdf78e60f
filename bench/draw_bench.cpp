// Drawing one frame of the battle scene into a 540 × 960 view: the world,
// the canvases and their texts, with the game's art. Arg 0: gate 1 ten
// seconds into the battle; arg 1: the crowded battle of crowded_battle.h
// (150 enemies, 350 shots); arg 2: the worst case, that crowd at gate 20 with
// twelve level-5 weapons firing and the craft's guns at power 4.
// The software renderer draws into memory; the accelerated one into a
// target texture of a hidden window, where the machine has one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crowded_battle.h"
#include "platform/backend/sdl/font_finder.h"
#include "platform/backend/sdl/frame_drawer.h"
#include "platform/backend/sdl/surface_target.h"
#include "platform/backend/sdl/ui_drawer.h"
#include "platform/io/file_fetch.h"
#include "platform/render/screen.h"
#include "scenes/art/art_catalogue.h"

namespace ng::bench {
namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kWarmUpFrames = 60;

// Other work on a shared machine only ever adds time: the fastest repetition
// is the cost of the drawing itself.
double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The real battle of gate 1, started from the hangar as its battle button does.
class GateOneBattle {
 public:
  GateOneBattle() {
    FileFetch::SetReadInline(true);
    DataFolders::SetWritable(dir_.path());
    StoredSettings::Open(dir_.path() + "/settings.sqlite");
    Log::SetEnabled(false);
    scenes::RegisterBattleScene();
    SceneManager::LoadScene(scenes::kBattleSceneIndex);
    for (int i = 0; i < 600 && !(UICanvas::Instance() && UICanvas::Instance()->IsActive); ++i) app_.Step(1 / 60.0f);
    UICanvas::Instance()->BattleStart();
    app_.Advance(10);
  }
  ~GateOneBattle() { StoredSettings::Close(); }

  void Frame() { app_.Step(1 / 60.0f); }

 private:
  ScratchFolder dir_;
  App app_{AppConfig{.seed = 5}};
};

// What a timed draw drew with: the world's look cache and the runs of
// draws so far.
struct Drawn {
  const ArtTextureCache& cache;
  size_t runs;
};

Drawn FrameDrawn(const FrameDrawer& d) { return {d.world().cache(), d.runs()}; }

// Sets up the scene of `state.range(0)` at the bench's screen size, then
// times `draw` (given the frame drawer and the renderer), which returns what
// it drew with. `moving`: the battle goes on a frame between
// timed frames, so new looks keep coming as in the game.
template <class Draw>
void DrawFrames(benchmark::State& state, SDL_Renderer* renderer, Draw draw, bool moving = false) {
  scenes::RegisterGameArt();
  std::optional<GateOneBattle> gate;
  std::optional<CrowdedBattle> crowd;
  if (state.range(0) == 0)
    gate.emplace();
  else
    crowd.emplace(1, state.range(0) == 1 ? nullptr : MountTwelveWeapons);
  Screen::SetSize(kWidth, kHeight);  // the battle's App's screen
  if (state.range(0) == 2) {
    // A second of fire, so the weapons' shots fill the screen.
    for (int i = 0; i < 50; ++i) {
      crowd->TopUp();
      crowd->Frame();
    }
    crowd->TopUp();
  }
  const FontSearch font = FindUiFont();
  if (!font.font) {
    state.SkipWithError(font.error.c_str());
    return;
  }
  FrameDrawer drawer(renderer, std::make_unique<UiDrawer>(renderer, *font.font));
  drawer.Layout(kWidth, kHeight);
  drawer.Draw();  // text textures are made on the first frame
  // Art is baked a few looks a frame: time the frames after that.
  for (int i = 0; i < kWarmUpFrames; ++i) draw(drawer, renderer);
  const Drawn warm = draw(drawer, renderer);
  const uint64_t bakesBefore = warm.cache.bakes();
  const size_t runsBefore = warm.runs;
  int64_t frames = 0;
  std::optional<Drawn> last;
  for (auto _ : state) {
    if (moving) {
      state.PauseTiming();
      if (gate) gate->Frame();
      if (crowd) {
        crowd->TopUp();
        crowd->Frame();
      }
      state.ResumeTiming();
    }
    last.emplace(draw(drawer, renderer));
    ++frames;
  }
  if (last) {
    state.counters["looks"] = static_cast<double>(last->cache.looks());
    state.counters["runs_per_frame"] =
        static_cast<double>(last->runs - runsBefore) / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["bakes_per_frame"] =
        static_cast<double>(last->cache.bakes() - bakesBefore) / static_cast<double>(std::max<int64_t>(frames, 1));
  }
  Screen::Reset();
}

void BM_DrawBattleFrameSoftware(benchmark::State& state) {
  std::string error;
  std::unique_ptr<SurfaceTarget> target = SurfaceTarget::Create(kWidth, kHeight, error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawFrames(state, target->renderer(), [](FrameDrawer& d, SDL_Renderer*) {
    d.Draw();
    return FrameDrawn(d);
  });
}
BENCHMARK(BM_DrawBattleFrameSoftware)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", MinOf);

// The battle going on between frames: what baking new looks costs.
void BM_DrawMovingBattleFrameSoftware(benchmark::State& state) {
  std::string error;
  std::unique_ptr<SurfaceTarget> target = SurfaceTarget::Create(kWidth, kHeight, error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  DrawFrames(
      state, target->renderer(),
      [](FrameDrawer& d, SDL_Renderer*) {
        d.Draw();
        return FrameDrawn(d);
      },
      true);
}
BENCHMARK(BM_DrawMovingBattleFrameSoftware)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", MinOf);

// The world pass alone (the frame without its canvases).
void BM_DrawBattleWorldSoftware(benchmark::State& state) {
  std::string error;
  std::unique_ptr<SurfaceTarget> target = SurfaceTarget::Create(kWidth, kHeight, error);
  if (!target) {
    state.SkipWithError(error.c_str());
    return;
  }
  WorldDrawer world(target->renderer());
  DrawFrames(state, target->renderer(), [&world](FrameDrawer& d, SDL_Renderer*) {
    world.DrawWorld(d.view());
    return Drawn{world.cache(), world.runs()};
  });
}
BENCHMARK(BM_DrawBattleWorldSoftware)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", MinOf);

void BM_DrawBattleFrameAccelerated(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError((std::string("no display: ") + SDL_GetError()).c_str());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  SDL_Texture* canvas = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                                     kWidth, kHeight)
                                 : nullptr;
  if (canvas) {
    SDL_SetRenderTarget(renderer, canvas);
    // Waiting for the GPU: a pixel read back ends the frame.
    DrawFrames(state, renderer, [](FrameDrawer& d, SDL_Renderer* renderer) {
      d.Draw();
      Uint32 pixel = 0;
      SDL_Rect one{0, 0, 1, 1};
      SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
      benchmark::DoNotOptimize(pixel);
      return FrameDrawn(d);
    });
  } else {
    state.SkipWithError((std::string("no accelerated renderer: ") + SDL_GetError()).c_str());
  }
  if (canvas) SDL_DestroyTexture(canvas);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_DrawBattleFrameAccelerated)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", MinOf);

}  // namespace
}  // namespace ng::bench
