// The start screen's budgets: launch to its first drawn frame, the frames it
// draws while the battle scene loads behind it, and the wait from a chosen
// mode to the hangar's first frame once the background load is done. Drawn
// by the software renderer at 540 × 960, as a window without a GPU would.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/config_data_reader_writer.h"
#include "flow/game_statics.h"
#include "flow/ui_canvas.h"
#include "frontend/start_screen.h"
#include "frontend/starting_script.h"
#include "platform/backend/sdl/font_finder.h"
#include "platform/backend/sdl/frame_drawer.h"
#include "platform/backend/sdl/surface_target.h"
#include "platform/backend/sdl/ui_drawer.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/audio/sound_bank.h"
#include "platform/core/objects.h"
#include "platform/io/data_folders.h"
#include "platform/io/file_fetch.h"
#include "platform/io/stored_settings.h"
#include "platform/render/screen.h"
#include "scenes/art/art_catalogue.h"
#include "scenes/battle/battle_scene.h"
#include "scenes/sounds/synthesised_sounds.h"
#include "scenes/start/start_scene.h"
#include "scratch_folder.h"

namespace ng::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 540, kHeight = 960;
constexpr float kFrame = 1 / 60.0f;

double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double MaxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A first start of the game in a fresh data folder, up to the App that runs it.
class FirstStart {
 public:
  FirstStart() {
    FileFetch::SetReadInline(true);
    DataFolders::SetWritable(dir_.path());
    StoredSettings::Open(dir_.path() + "/settings.sqlite");
    Log::SetEnabled(false);
    Screen::SetSize(kWidth, kHeight);
  }
  ~FirstStart() {
    app_.reset();
    StoredSettings::Close();
    Screen::Reset();
    FileFetch::SetReadInline(false);
  }

  // What a launch does up to the first frame: the App, the art, both scenes
  // declared, the start scene loaded and stepped once, and the frame drawn;
  // `asTheWindow`: large looks bake on a worker, as in the window run.
  bool Launch(bool asTheWindow = false) {
    app_ = std::make_unique<App>(AppConfig{.seed = 3});
    ResetGameStatics();
    scenes::RegisterGameArt();
    scenes::RegisterStartScene();
    scenes::RegisterBattleScene();
    SceneManager::LoadScene(scenes::kStartSceneIndex);
    app_->Step(kFrame);
    std::string error;
    target_ = SurfaceTarget::Create(kWidth, kHeight, error);
    const FontSearch font = FindUiFont();
    if (!target_ || !font.font) return false;
    drawer_ = std::make_unique<FrameDrawer>(target_->renderer(), std::make_unique<UiDrawer>(target_->renderer(), *font.font));
    if (asTheWindow) drawer_->BakeLargeLooksInBackground();
    drawer_->Layout(kWidth, kHeight);
    drawer_->Draw();
    return static_cast<bool>(StartScreen::instance);
  }
  // One frame of the game and its drawing.
  void Frame() {
    app_->Step(kFrame);
    drawer_->Draw();
  }
  static StartingScript* Starting() {
    return StartScreen::instance ? StartScreen::instance->GetComponent<StartingScript>() : nullptr;
  }
  static bool PlayReady() {
    StartingScript* s = Starting();
    return s && s->playButton->interactable();
  }
  static bool HangarOpen() {
    UICanvas* ui = UICanvas::Instance();
    return ui && ui->IsActive && ConfigDataReaderWriter::AllConfigsLoaded();
  }

 private:
  ScratchFolder dir_;
  std::unique_ptr<App> app_;
  std::unique_ptr<SurfaceTarget> target_;
  std::unique_ptr<FrameDrawer> drawer_;
};

// `state.range(0)`: 1 bakes large looks on a worker as the window does, 0
// bakes every look at once as a screenshot does.
void BM_LaunchToFirstStartFrame(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto start = std::make_unique<FirstStart>();
    state.ResumeTiming();
    if (!start->Launch(state.range(0) == 1)) {
      state.SkipWithError("no start screen, drawing target or font");
      return;
    }
    state.PauseTiming();
    start.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaunchToFirstStartFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->ComputeStatistics("min", MinOf);

// A bank that is open and keeps nothing: the cost is in making the clips.
class DiscardingBank : public SoundBank {
 public:
  bool isOpen() const override { return true; }
  void Register(const std::string&, const PcmSound&) override {}
};

// What the sounds cost the window before its first frame: starting the
// installer, which hands all the synthesis to its worker.
void BM_SoundsBeforeTheFirstFrame(benchmark::State& state) {
  DiscardingBank bank;
  for (auto _ : state) {
    auto installer = std::make_unique<scenes::sounds::SoundInstaller>(bank);
    state.PauseTiming();
    installer.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SoundsBeforeTheFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

// The worker's whole job, effects and menu music first, then the battle loops.
void BM_EverySoundMade(benchmark::State& state) {
  DiscardingBank bank;
  for (auto _ : state) {
    scenes::sounds::SoundInstaller installer(bank);
    installer.Finish();
  }
}
BENCHMARK(BM_EverySoundMade)->Unit(benchmark::kMillisecond)->Iterations(3);

// The longest frame (simulation and drawing) of the start screen from launch
// until the battle scene is loaded behind it.
void BM_WorstStartFrameWhileTheBattleLoads(benchmark::State& state) {
  for (auto _ : state) {
    FirstStart start;
    if (!start.Launch()) {
      state.SkipWithError("no start screen, drawing target or font");
      return;
    }
    double worst = 0;
    int frames = 0;
    for (; frames < 600 && !FirstStart::PlayReady(); ++frames) {
      const Clock::time_point t0 = Clock::now();
      start.Frame();
      worst = std::max(worst, Seconds(Clock::now() - t0));
    }
    state.SetIterationTime(worst);
    state.counters["frames_to_ready"] = frames;
  }
}
BENCHMARK(BM_WorstStartFrameWhileTheBattleLoads)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->ComputeStatistics("max", MaxOf);

// From the Normal button to the hangar's first drawn frame, the battle scene
// loaded behind the start screen already.
void BM_ModeChosenToFirstHangarFrame(benchmark::State& state) {
  for (auto _ : state) {
    FirstStart start;
    if (!start.Launch()) {
      state.SkipWithError("no start screen, drawing target or font");
      return;
    }
    for (int i = 0; i < 600 && !FirstStart::PlayReady(); ++i) start.Frame();
    const Clock::time_point t0 = Clock::now();
    FirstStart::Starting()->GameMode(0);
    int frames = 0;
    for (; frames < 600 && !FirstStart::HangarOpen(); ++frames) start.Frame();
    start.Frame();
    state.SetIterationTime(Seconds(Clock::now() - t0));
    state.counters["frames"] = frames + 1;
    if (!FirstStart::HangarOpen()) state.SkipWithError("the hangar did not open");
  }
}
BENCHMARK(BM_ModeChosenToFirstHangarFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->ComputeStatistics("max", MaxOf);

}  // namespace
}  // namespace ng::bench
