#include "app/autoplay/loadout.h"

#include <memory>
#include <vector>

#include "data/config_container_factory.h"
#include "data/config_data_reader_writer.h"
#include "data/config_json.h"
#include "data/document_check.h"
#include "platform/io/cipher.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"

namespace ng::app {
namespace {

using RW = ConfigDataReaderWriter;

constexpr int kKinds = 10;
constexpr int kTopLevel = 5;

// Where each kind sits on the craft frame (local units; the body reaches
// about 0.6 to each side, the frame itself 3.5). Kinds that fire straight
// ahead stand in the two inner columns, near enough to the craft's centre
// line to hit what its own guns are aimed at; the homing shot, the light
// link, the magnet and the engine take the wings. Models are about 0.5 to
// 0.6 across at the mounted scale, so no two overlap.
struct Spot {
  WeaponType kind;
  Vector3 position;
};
constexpr float kDepth = 6;  // where the editor leaves mounted weapons on a portrait screen (layerNum + 7)
constexpr Spot kSpots[kKinds] = {
    {WeaponType::ShortLazer, {-0.3f, 0.7f, kDepth}},
    {WeaponType::Ray, {0.3f, 0.7f, kDepth}},
    {WeaponType::Rocket, {-0.3f, 0, kDepth}},
    {WeaponType::Suriken, {0.3f, 0, kDepth}},
    {WeaponType::SnowSlow, {-0.3f, -0.7f, kDepth}},
    {WeaponType::Swirling, {0.3f, -0.7f, kDepth}},
    {WeaponType::FollowLazer, {-1.0f, 0.4f, kDepth}},
    {WeaponType::LightLink, {1.0f, 0.4f, kDepth}},
    {WeaponType::CoinCollection, {-1.0f, -0.4f, kDepth}},
    {WeaponType::SpeedUp, {1.0f, -0.4f, kDepth}},
};
// The size a panel copy keeps when dropped on the craft: its slot scale
// (23, 24, 5) in a canvas of 1/120 world unit per canvas unit.
constexpr Vector3 kScale{23.0f / 120, 24.0f / 120, 5.0f / 120};

ConfigContainerFactory& Documents() { return *ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON); }

int ItemCount(const PlayerWeaponDataBase& items) {
  int count = 0;
  for (const PlayerWeapon& record : items.ConfigList) count += static_cast<int>(record.flag.size());
  return count;
}

bool RaiseSlots(int items, std::string& error) {
  // The player's game data if there is any yet, else the shipped one the first start would copy.
  const std::string& from = FileExists(RW::dataRoot) ? RW::dataRoot : RW::orgDataRoot;
  std::unique_ptr<ConfigManager> game = Documents().LoadConfig<ConfigManager>(from);
  EnemyConfig* record = game ? game->SearchByID(1) : nullptr;
  if (!record) {
    error = "cannot raise the weapon slots: no usable game data document at " + from;
    return false;
  }
  if (record->weaponLimt >= items) return true;
  record->weaponLimt = items;
  if (!Documents().SaveToDisk(RW::dataRoot, *game)) {
    error = "cannot write the game data document " + RW::dataRoot;
    return false;
  }
  return true;
}

}  // namespace

PlayerWeaponDataBase AllKindsAtLevelFive() {
  PlayerWeaponDataBase items;
  for (int kind = 0; kind < kKinds; ++kind) {
    PlayerWeapon record;
    record.ID = kind + 1;
    record.NickName = ToString(static_cast<WeaponType>(kind));
    record.weaponType = static_cast<WeaponType>(kind);
    items.ConfigList.push_back(record);
  }
  for (const Spot& spot : kSpots) {
    PlayerWeapon& record = items.ConfigList[static_cast<size_t>(spot.kind)];
    record.flag = {1};
    record.leveList = {kTopLevel};
    record.postion = {spot.position};
    record.scale = {kScale};
  }
  return items;
}

bool ReadLoadout(const std::string& loadout, PlayerWeaponDataBase& items, std::string& error) {
  if (loadout == "all5") {
    items = AllKindsAtLevelFive();
    return true;
  }
  std::string bytes, why;
  if (!ReadFileTo(loadout, bytes, why)) {
    error = "--loadout: " + why;
    return false;
  }
  const std::vector<DocumentViolation> violations = CheckWeaponItemDocument(loadout, bytes);
  if (!violations.empty()) {
    error = "--loadout: not a usable weapon-item document:";
    for (const DocumentViolation& v : violations) error += "\n  " + ToString(v);
    return false;
  }
  try {
    items = ParseConfig<PlayerWeaponDataBase>(DocumentPlainText(bytes));
  } catch (const FormatError& e) {
    error = "--loadout: " + loadout + " is not a usable weapon-item document: " + e.what();
    return false;
  } catch (const CipherError& e) {
    error = "--loadout: " + loadout + " does not decipher with the document key: " + e.what();
    return false;
  }
  return true;
}

bool InstallLoadout(const PlayerWeaponDataBase& items, std::string& error) {
  RW::SetDataRoot();
  try {
    if (!CreateDirectories(DataFolders::writable()) || !Documents().SaveToDisk(RW::playerWeaponRoot, items)) {
      error = "cannot write the weapon-item document " + RW::playerWeaponRoot;
      return false;
    }
    return RaiseSlots(ItemCount(items), error);
  } catch (const CipherError& e) {
    error = std::string("cannot encipher the documents: ") + e.what();
    return false;
  }
}

}  // namespace ng::app
