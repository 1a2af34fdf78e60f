// The ConfigDataReaderWriter operations that hand the loaded documents to the
// game's objects: the battle-scene set-up, the refresh after a gate change
// and the localised labels. They reach into every game subsystem, so they
// live here rather than in the data library.
#include "combat/pooling_controller.h"
#include "data/config_data_reader_writer.h"
#include "data/document_records.h"
#include "data/required_record.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/ui_level_crl.h"
#include "frontend/store.h"
#include "hangar/up_grade_controller.h"
#include "hangar/weapon_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "platform/core/log.h"

namespace ng {
namespace {

struct LabelSource {
  const char* nickName;
  std::string* label;
};

// Language records and the labels they fill, in the order they are filled.
const LabelSource kLabels[] = {
    {"AdNotReady", &UICanvas::AdNotReady},
    {"CrystalNotEnough", &UICanvas::CrystalNotEnough},
    {"LevelMax", &UICanvas::LevelMax},
    {"CaveMax", &UICanvas::CaveMax},
    {"Sell", &UICanvas::Sell},
    {"LevelUp", &UICanvas::LevelUp},
    {"Craft", &UICanvas::Craft},
    {"Back", &UICanvas::Back},
    {"Play", &UICanvas::Play},
    {"Next", &UICanvas::Next},
    {"Replay", &UICanvas::Replay},
    {"Reward", &UICanvas::Reward},
    {"Kill", &GameController::Kill},
    {"Passed", &GameController::Passed},
    {"Coins", &GameController::Crystal},
    {"Store", &Store::StoreTitle},
    {"Coins", &Store::StoreCoin},
    {"Buy", &Store::StoreBuy},
    {"Pause", &UILevelCrl::pauseTitle},
    {"Quit", &UILevelCrl::Quit},
    {"Continue", &UILevelCrl::Continue},
    {"Replay", &UILevelCrl::Replay},
};

void FillLabels(std::string Language::*text) {
  for (const LabelSource& source : kLabels) {
    *source.label = RequireByNickName(*ConfigDataReaderWriter::ConfigLge, source.nickName, "language document").*text;
  }
}

}  // namespace

void ConfigDataReaderWriter::ConfigInit() {
  // The panel's weapon names are read by the loadout, before the labels: a
  // first start must have its language stored by then.
  StoredKeys::EnsureLanguage();
  if (LevelController::instance) LevelController::instance->ConfigInit();
  if (EnemyWeaveCtrl* spawner = EnemyWeaveCtrl::Instance()) spawner->ConfigInit();
  if (WeaponController* loadout = WeaponController::Instance()) loadout->ConfigInit();
  if (UpGradeController* upgrades = UpGradeController::Instance()) upgrades->StartAtrSave();
  if (PoolingController::instance) PoolingController::instance->CreateNewList();
  if (GameController::instance) GameController::instance->ConfigInit();
  if (UICanvas* canvas = UICanvas::Instance()) canvas->ConfigInit();

  // Starting on a later gate makes it selectable; the mark only ever rises,
  // or a restart after winning a gate would take the next one away again.
  int gate = ReadCurLevelGate();
  if (gate >= 2 && gate > GetLevelGatePassed()) SetLevelGatePassed(gate);
}

void ConfigDataReaderWriter::ConfigUpdate() {
  if (LevelController::instance) LevelController::instance->ConfigInit();
  if (EnemyWeaveCtrl* spawner = EnemyWeaveCtrl::Instance()) spawner->ConfigInit();
}

void ConfigDataReaderWriter::LanguageInit() {
  Log::Info("lge 1");
  StoredKeys::EnsureLanguage();
  Log::Info("lge 2");
  std::string language = StoredKeys::Language();
  if (language == StoredKeys::kChinese) {
    FillLabels(&Language::cns);
    Log::Info("lge 3 " + UILevelCrl::Replay);
  } else if (language == StoredKeys::kEnglish) {
    FillLabels(&Language::en);
  }
}

void ConfigDataReaderWriter::WriteCurLevelGate(int gate) {
  GameDataRecord().curLevelGate = gate;
  SaveGameData();
  Log::Info("WriteCurLevelGate curLevel: " + std::to_string(gate));
  ConfigUpdate();
}

void ConfigDataReaderWriter::WriteCurLevelGate() { WriteCurLevelGate(ReadCurLevelGate() + 1); }

}  // namespace ng
