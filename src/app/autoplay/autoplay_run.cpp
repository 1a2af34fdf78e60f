#include "app/autoplay/autoplay_run.h"

#include <chrono>
#include <cstdio>

#include "app/autoplay/autoplay_bot.h"
#include "app/autoplay/gate_observer.h"
#include "app/autoplay/hangar_snapshot.h"
#include "app/autoplay/loadout.h"
#include "app/autoplay/run_report.h"
#include "app/battle_launch.h"
#include "app/run_guard.h"
#include "app/run_log.h"
#include "combat/combat_tally.h"
#include "data/config_data_reader_writer.h"
#include "platform/core/app.h"
#include "platform/io/data_folders.h"
#include "platform/io/file_fetch.h"
#include "platform/io/stored_settings.h"
#include "scenes/battle/battle_scene.h"

namespace ng::app {
namespace {

// The battle scene with the observer as its first behaviour (see GateObserver).
void BuildObservedBattleScene(Scene& scene) {
  scene.CreateObject("GateObserver")->AddComponent<GateObserver>();
  scenes::BuildBattleScene(scene);
}

// Plays the gates and fills in everything of the report but the saves; false
// (said on stderr) when the run could not start or its documents failed. The
// engine and the scene are gone when it returns.
bool PlayGates(const CommandLine& cl, NoticePrinter& notices, RunReport& report, bool& botFailed) {
  App app(AppConfig{.seed = cl.seed});

  // What the start screen leaves behind when a mode is chosen: the log off
  // and the mode stored, Endless only once it is unlocked.
  if (cl.mode == GameType::Endless && !StoredKeys::IsEndlessUnlocked()) {
    std::fputs("novagates: Endless mode is locked. It will be unlocked after Level.10\n", stderr);
    return false;
  }
  StoredSettings::SetInt(StoredKeys::kGameType, static_cast<int>(cl.mode));
  StoreChosenLanguage(cl);
  SwitchLogOffForTheGame(cl);
  if (!cl.loadout.empty()) {
    PlayerWeaponDataBase items;
    std::string error;
    if (!ReadLoadout(cl.loadout, items, error) || !InstallLoadout(items, error)) {
      std::fprintf(stderr, "novagates: %s\n", error.c_str());
      return false;
    }
  }

  // Documents read on a worker would finish on whichever frame the thread
  // allows, and every later draw from the random source would shift with it.
  FileFetch::SetReadInline(true);
  SceneManager::Register(scenes::kBattleSceneIndex, "Battle", BuildObservedBattleScene);
  SceneManager::LoadScene(scenes::kBattleSceneIndex);

  AutoplayBot bot({.mode = cl.mode, .firstGate = cl.firstGate, .lastGate = cl.lastGate, .shop = cl.shop});
  CombatTally::Reset();
  const float frame = 1.0f / cl.framesPerSecond;
  for (;;) {
    notices.Print(stderr);
    if (const auto failure = DocumentLoadFailure()) {
      std::fprintf(stderr, "novagates: %s\n", failure->c_str());
      return false;
    }
    bot.BeforeFrame();
    if (bot.finished()) break;
    const auto start = std::chrono::steady_clock::now();
    app.Step(frame);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    report.frames.Add(spent.count());
  }
  SwitchLogBackOn();

  report.outcome = bot.outcome();
  report.gates = bot.gates();
  if (ConfigDataReaderWriter::AllConfigsLoaded()) report.documentCoins = ConfigDataReaderWriter::GetCurCoin();
  report.collectedStars = StoredSettings::GetInt(StoredKeys::kCollectedStars);
  report.bestScore = StoredSettings::GetInt(StoredKeys::kBestScore);
  report.bestScoreEndless = StoredSettings::GetInt(StoredKeys::kBestScoreEndless);
  for (int kind = 0; kind < CombatTally::kKinds; ++kind)
    report.weapons.push_back(
        {ToString(static_cast<WeaponType>(kind)), CombatTally::ShotsBy(kind), CombatTally::DamageBy(kind)});
  report.weapons.push_back(
      {"craft guns", CombatTally::ShotsBy(CombatTally::kCraftGuns), CombatTally::DamageBy(CombatTally::kCraftGuns)});
  if (cl.shop && ConfigDataReaderWriter::AllConfigsLoaded()) {
    const HangarSnapshot end = HangarSnapshot::Take();
    for (const MountedWeapon& w : end.weapons) report.loadoutAtEnd.push_back({ToString(w.kind), w.level});
    report.skin = ToString(end.worn);
    report.firstUpgradeAffordableAfter = bot.firstUpgradeAffordableAfter();
    report.secondSkinAffordableAfter = bot.secondSkinAffordableAfter();
  }
  botFailed = bot.failed();
  return true;
}

}  // namespace

int RunAutoplay(const CommandLine& cl) {
  if (!cl.dataDir.empty()) DataFolders::SetWritable(cl.dataDir);
  std::string folderError;
  const std::optional<FolderLock> folderLock = OpenDataFolder(folderError);
  if (!folderLock) {
    std::fprintf(stderr, "novagates: %s\n", folderError.c_str());
    return 1;
  }
  RunReport report;
  report.mode = cl.mode;
  report.firstGate = cl.firstGate;
  report.lastGate = cl.lastGate;
  report.seed = cl.seed;
  report.loadout = cl.loadout;
  report.shop = cl.shop;
  NoticePrinter notices;
  bool botFailed = false;
  if (!PlayGates(cl, notices, report, botFailed)) return 1;
  // The last saves are written while the scene is torn down above.
  report.failedSaves = FinishSaves();
  notices.Print(stderr);
  const bool written = WriteReport(report, cl.reportPath);
  if (botFailed) std::fprintf(stderr, "novagates: autoplay stopped: %s\n", report.outcome.c_str());
  for (const std::string& line : report.failedSaves) std::fprintf(stderr, "novagates: progress not saved: %s\n", line.c_str());
  return written && !botFailed && report.failedSaves.empty() ? 0 : 1;
}

}  // namespace ng::app
