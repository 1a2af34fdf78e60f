// Weapon document (stats and prices per kind) and weapon-item document (the
// weapons mounted on the craft). Records have ID = WeaponType value + 1.
#include <optional>
#include <string_view>

#include "combat/weapon.h"
#include "data/config_data_reader_writer.h"
#include "data/document_saves.h"
#include "data/required_record.h"
#include "data/stored_keys.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace ng {
namespace {

int RecordId(WeaponType kind) { return static_cast<int>(kind) + 1; }

EnemyWeapon& Stats(WeaponType kind) {
  return RequireByID(*ConfigDataReaderWriter::ConfigWp, RecordId(kind), "weapon document");
}

PlayerWeapon& Items(WeaponType kind) {
  return RequireByID(*ConfigDataReaderWriter::weaponDB, RecordId(kind), "weapon-item document");
}

void SaveItems() { DocumentSaves::Save(WritableDocument::WeaponItems); }

std::string NameFor(const EnemyWeapon& record) {
  std::string language = StoredKeys::Language();
  if (language == StoredKeys::kChinese) return record.name_cns;
  if (language == StoredKeys::kEnglish) return record.name_en;
  return "";
}

// Index of the item with `flag`: the first below the length of leveList.
std::optional<size_t> IndexOfFlag(const PlayerWeapon& record, int flag) {
  for (size_t i = 0; i < record.leveList.size(); ++i) {
    if (record.flag.at(i) == flag) return i;
  }
  return std::nullopt;
}

struct MountedItem {
  PlayerWeapon& record;
  size_t index;
};

// The item of a mounted weapon object; logs and gives none when the object has
// no Weapon or its flag is not among its kind's items.
std::optional<MountedItem> FindMounted(SceneObject* weapon, std::string_view operation) {
  const Weapon* data = weapon ? weapon->GetComponent<Weapon>() : nullptr;
  if (!data) {
    Log::Error(std::string(operation) + ": the object has no Weapon");
    return std::nullopt;
  }
  PlayerWeapon& record = Items(data->weaponType);
  if (std::optional<size_t> index = IndexOfFlag(record, data->dicFlag)) return MountedItem{record, *index};
  Log::Error(std::string(operation) + ": no " + ToString(data->weaponType) + " item with flag " +
             std::to_string(data->dicFlag));
  return std::nullopt;
}

template <class T>
void EraseAt(std::vector<T>& list, size_t index) {
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

// --- Weapon document -----------------------------------------------------------

std::string ConfigDataReaderWriter::GetWeaponNameByType(WeaponType kind) { return NameFor(Stats(kind)); }

std::string ConfigDataReaderWriter::GetWeaponName(const std::string& shortName) {
  return NameFor(RequireByNickName(*ConfigWp, shortName, "weapon document"));
}

StrInfo ConfigDataReaderWriter::GetWeaponInfo() {
  const bool english = StoredKeys::Language() == StoredKeys::kEnglish;
  auto info = [english](int id) -> std::string {
    const EnemyWeapon& record = RequireByID(*ConfigWp, id, "weapon document");
    return english ? record.strInfoEn : record.strInfo;
  };
  StrInfo result;
  result.shortLazerInfo = info(1);
  result.rocketInfo = info(3);
  result.lightLinkInfo = info(6);
  result.followLaerInfo = info(5);
  result.coinCollection = info(7);
  result.speedUp = info(8);
  result.shuriken = info(9);
  result.snow = info(10);
  return result;
}

int ConfigDataReaderWriter::GetWeaponStartPurchasePrice(WeaponType kind) { return Stats(kind).startPurchasePrice; }

int ConfigDataReaderWriter::GetStartSellPrice(WeaponType kind) { return Stats(kind).startSellPrice; }

int ConfigDataReaderWriter::GetWeaponStartLevelPrice(WeaponType kind) { return Stats(kind).startLevelPrice; }

float ConfigDataReaderWriter::GetWeaponShootRate(WeaponType kind, int level) {
  if (kind == WeaponType::LightLink || kind == WeaponType::CoinCollection || kind == WeaponType::SpeedUp) return 1;
  if (level <= 0) {
    Log::Error("GetWeaponShootRate 武器等级不能为0！！！");
    return -1;
  }
  const std::vector<float>& rates = Stats(kind).shootRate;
  if (rates.size() < static_cast<size_t>(level)) {
    Log::Error("GetWeaponShootRate shooRate[] 溢出！！！");
    return -2;
  }
  float rate = rates[static_cast<size_t>(level) - 1];
  if (rate <= 0) {
    Log::Error("GetWeaponShootRate 武器射击频率只能是正数！！！");
    return -3;
  }
  return rate;
}

int ConfigDataReaderWriter::GetWeaponDamage(WeaponType kind, int level) {
  if (kind == WeaponType::CoinCollection || kind == WeaponType::SpeedUp) return 1;
  if (level <= 0) {
    Log::Error("GetWeaponDamage 武器等级不能为0！！！");
    return -1;
  }
  const std::vector<int32_t>& damages = Stats(kind).damage;
  if (damages.size() < static_cast<size_t>(level)) {
    Log::Error("GetWeaponDamage damage[] 溢出！！！");
    return -2;
  }
  int damage = damages[static_cast<size_t>(level) - 1];
  if (damage < 0) {
    Log::Error("GetWeaponDamage 武器伤害不能为负数！！！");
    return -3;
  }
  return damage;
}

Color ConfigDataReaderWriter::GetWeaponColor(WeaponType kind, int level) {
  if (level <= 0) {
    Log::Error("GetWeaponColor 武器等级不能为0！！！");
    return Color::black();
  }
  const std::vector<Color>& colors = Stats(kind).colorList;
  if (colors.size() < static_cast<size_t>(level)) {
    Log::Error("GetWeaponColor colorList[] 溢出！！！");
    return Color::black();
  }
  return colors[static_cast<size_t>(level) - 1];
}

// --- Weapon-item document --------------------------------------------------------

int ConfigDataReaderWriter::GetWeaponOnLoadCount() {
  int count = 0;
  const int records = static_cast<int>(weaponDB->ConfigList.size());
  for (int id = 1; id <= records; ++id) {
    count += static_cast<int>(RequireByID(*weaponDB, id, "weapon-item document").flag.size());
  }
  return count;
}

int ConfigDataReaderWriter::GetWeaponOnLoadCountByType(WeaponType kind) {
  return static_cast<int>(Items(kind).flag.size());
}

int ConfigDataReaderWriter::GetLastWeaponFlag(WeaponType kind) {
  const PlayerWeapon& record = Items(kind);
  if (record.leveList.empty()) return 0;
  return record.flag.at(record.leveList.size() - 1);
}

int ConfigDataReaderWriter::GetWeaponFlagByOder(WeaponType kind, int oder) {
  const std::vector<int32_t>& flags = Items(kind).flag;
  if (flags.empty()) {
    Log::Error("---GetWeaponFlagByOder--- 没有武器");
    return 0;
  }
  if (oder < 0 || static_cast<size_t>(oder) >= flags.size()) {
    Log::Error("---GetWeaponFlagByOder--- oder溢出！！！");
    return -1;
  }
  return flags[static_cast<size_t>(oder)];
}

void ConfigDataReaderWriter::AddWeaponItem(WeaponType kind, int flag, int level, Vector3 position, Vector3 scale) {
  PlayerWeapon& record = Items(kind);
  record.flag.push_back(flag);
  record.leveList.push_back(level);
  record.postion.push_back(position);
  record.scale.push_back(scale);
  SaveItems();
}

void ConfigDataReaderWriter::SaveLevel(SceneObject* weapon, int level) {
  std::optional<MountedItem> item = FindMounted(weapon, "SaveLevel");
  if (!item) return;
  item->record.leveList[item->index] = level;
  SaveItems();
}

void ConfigDataReaderWriter::SavePos(SceneObject* weapon, Vector3 position) {
  std::optional<MountedItem> item = FindMounted(weapon, "SavePos");
  if (!item) return;
  item->record.postion.at(item->index) = position;
  SaveItems();
}

void ConfigDataReaderWriter::RemoveWeaponItem(SceneObject* weapon) {
  std::optional<MountedItem> item = FindMounted(weapon, "RemoveWeaponItem");
  if (!item) return;
  EraseAt(item->record.flag, item->index);
  EraseAt(item->record.leveList, item->index);
  EraseAt(item->record.postion, item->index);
  EraseAt(item->record.scale, item->index);
  SaveItems();
}

int ConfigDataReaderWriter::GetWeaponItemIdx(WeaponType kind, int flag) {
  return static_cast<int>(IndexOfFlag(Items(kind), flag).value_or(0));
}

int ConfigDataReaderWriter::GetWeaponLevel(WeaponType kind, int idx) {
  const std::vector<int32_t>& levels = Items(kind).leveList;
  if (idx < 0) {
    Log::Error("---GetWeaponLevel---idx不能小于0!!!");
    return -1;
  }
  if (static_cast<size_t>(idx) >= levels.size()) {
    Log::Error("---GetWeaponLevel---idx溢出!!!");
    return -1;
  }
  return levels[static_cast<size_t>(idx)];
}

Vector3 ConfigDataReaderWriter::GetWeaponPos(WeaponType kind, int idx) {
  const std::vector<Vector3>& positions = Items(kind).postion;
  if (idx < 0) {
    Log::Error("---GetWeaponPos---idx不能小于0！！！");
    return {0, 0, 100};
  }
  if (static_cast<size_t>(idx) >= positions.size()) {
    Log::Error("---GetWeaponPos---idx溢出！！！");
    return {0, 0, 100};
  }
  return positions[static_cast<size_t>(idx)];
}

Vector3 ConfigDataReaderWriter::GetWeaponScale(WeaponType kind, int idx) {
  const std::vector<Vector3>& scales = Items(kind).scale;
  if (idx < 0) {
    Log::Error("---GetWeaponScale---idx不能小于0!!!");
    return Vector3::zero();
  }
  if (static_cast<size_t>(idx) >= scales.size()) {
    Log::Error("---GetWeaponScale---idx溢出!!!");
    return Vector3::zero();
  }
  return scales[static_cast<size_t>(idx)];
}

}  // namespace ng
