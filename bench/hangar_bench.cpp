// The hangar at its fullest: eight panel models and eight mounted weapons
// (the slots raised to eight in the game data document). Times one frame of
// its simulation, its software draw at 540 × 960, and one fine-adjuster step
// with the durable save it makes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/loadout.h"
#include "combat/player.h"
#include "combat/weapon.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_statics.h"
#include "flow/ui_canvas.h"
#include "hangar/deep_adjustor.h"
#include "hangar/weapon_controller.h"
#include "platform/backend/sdl/font_finder.h"
#include "platform/backend/sdl/frame_drawer.h"
#include "platform/backend/sdl/surface_target.h"
#include "platform/backend/sdl/ui_drawer.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/io/data_folders.h"
#include "platform/io/file_fetch.h"
#include "platform/io/stored_settings.h"
#include "platform/render/screen.h"
#include "scenes/art/art_catalogue.h"
#include "scenes/battle/battle_scene.h"
#include "scratch_folder.h"

namespace ng::bench {
namespace {

using RW = ConfigDataReaderWriter;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kMounted = 8;

double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The loadout bots start with, but for the coin magnet and the speed-up: eight level-5
// weapons, and the slots raised to eight.
bool WriteDocuments() {
  PlayerWeaponDataBase items = app::AllKindsAtLevelFive();
  for (WeaponType dropped : {WeaponType::CoinCollection, WeaponType::SpeedUp}) {
    PlayerWeapon& record = items.ConfigList[static_cast<size_t>(dropped)];
    record.flag.clear();
    record.leveList.clear();
    record.postion.clear();
    record.scale.clear();
  }
  std::string error;
  return app::InstallLoadout(items, error);
}

// The battle scene's hangar, open and idle, over those documents.
class FullHangar {
 public:
  FullHangar() {
    FileFetch::SetReadInline(true);
    DataFolders::SetWritable(dir_.path());
    StoredSettings::Open(dir_.path() + "/settings.sqlite");
    Log::SetEnabled(false);
    ResetGameStatics();
    ready_ = WriteDocuments();
    scenes::RegisterGameArt();
    scenes::RegisterBattleScene();
    Screen::SetSize(kWidth, kHeight);
    SceneManager::LoadScene(scenes::kBattleSceneIndex);
    for (int i = 0; i < 600 && !Open(); ++i) app_.Step(1 / 60.0f);
    app_.Advance(1);
    ready_ = ready_ && Open() && MountedCount() == kMounted;
  }
  ~FullHangar() {
    StoredSettings::Close();
    Screen::Reset();
  }

  // The documents were written and the hangar shows all eight weapons.
  bool ready() const { return ready_; }
  void Frame() { app_.Step(1 / 60.0f); }
  // A mounted weapon: an item of the craft.
  static SceneObject* AMountedWeapon() {
    for (const WeaponPref& pref : WeaponController::Instance()->WeaponPrefs)
      if (SceneObject* w = FirstItemOf(pref.weaponType)) return w;
    return nullptr;
  }

 private:
  static bool Open() {
    UICanvas* ui = UICanvas::Instance();
    return ui && ui->IsActive && RW::AllConfigsLoaded();
  }
  static SceneObject* FirstItemOf(WeaponType kind) {
    SceneObject* craft = Player::instance ? Player::instance->gameObject() : nullptr;
    for (int i = 0; craft && i < craft->childCount(); ++i) {
      const Weapon* w = craft->GetChild(i)->GetComponent<Weapon>();
      if (w && w->dicFlag > 0 && w->weaponType == kind) return craft->GetChild(i);
    }
    return nullptr;
  }
  static int MountedCount() {
    int n = 0;
    for (const WeaponPref& pref : WeaponController::Instance()->WeaponPrefs) n += FirstItemOf(pref.weaponType) != nullptr;
    return n;
  }

  ScratchFolder dir_;
  App app_{AppConfig{.seed = 5}};
  bool ready_ = false;
};

void BM_HangarFrameStep(benchmark::State& state) {
  FullHangar hangar;
  if (!hangar.ready()) {
    state.SkipWithError("the hangar did not open with eight weapons");
    return;
  }
  for (auto _ : state) hangar.Frame();
  int active = 0;
  ForEachSceneObject([&active](SceneObject& o) { active += o.activeInHierarchy(); });
  state.counters["active_objects"] = active;
}
BENCHMARK(BM_HangarFrameStep)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", MinOf);

void BM_HangarDrawSoftware(benchmark::State& state) {
  FullHangar hangar;
  std::string error;
  std::unique_ptr<SurfaceTarget> target = SurfaceTarget::Create(kWidth, kHeight, error);
  const FontSearch font = FindUiFont();
  if (!hangar.ready() || !target || !font.font) {
    state.SkipWithError(!hangar.ready() ? "the hangar did not open with eight weapons"
                        : !target      ? error.c_str()
                                       : font.error.c_str());
    return;
  }
  FrameDrawer drawer(target->renderer(), std::make_unique<UiDrawer>(target->renderer(), *font.font));
  drawer.Layout(kWidth, kHeight);
  // Art is baked a few looks a frame: time the frames after that.
  for (int i = 0; i < 60; ++i) drawer.Draw();
  for (auto _ : state) drawer.Draw();
}
BENCHMARK(BM_HangarDrawSoftware)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", MinOf);

// Left then right, so the weapon stays within the frame; every step writes
// the weapon-item document.
void BM_HangarAdjusterStep(benchmark::State& state) {
  FullHangar hangar;
  SceneObject* weapon = hangar.ready() ? FullHangar::AMountedWeapon() : nullptr;
  DeepAdjustor* adjustor =
      weapon ? UICanvas::Instance()->adjustFrame->GetComponent<DeepAdjustor>() : nullptr;
  if (!adjustor) {
    state.SkipWithError("no mounted weapon or no adjuster");
    return;
  }
  adjustor->Init(weapon);
  bool left = true;
  for (auto _ : state) {
    adjustor->OnClick((left ? adjustor->btnLeft : adjustor->btnRight)->gameObject());
    left = !left;
  }
}
BENCHMARK(BM_HangarAdjusterStep)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", MinOf);

}  // namespace
}  // namespace ng::bench
