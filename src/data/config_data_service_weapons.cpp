// Weapon document (stats and prices per kind) and weapon-item document (the
// weapons mounted on the craft). Records have ID = WeaponType value + 1. The
// operations on a mounted weapon object read its Weapon component, so they
// live with the game in flow/mounted_weapon_items.cpp.
#include <optional>

#include "data/config_data_reader_writer.h"
#include "data/document_records.h"
#include "data/document_saves.h"
#include "data/required_record.h"
#include "data/stored_keys.h"
#include "platform/core/log.h"

namespace ng {
namespace {

int RecordId(WeaponType kind) { return static_cast<int>(kind) + 1; }

EnemyWeapon& Stats(WeaponType kind) {
  return RequireByID(*ConfigDataReaderWriter::ConfigWp, RecordId(kind), "weapon document");
}

// Reads the stored language at each call, so a change of language shows in the next name without
// reloading the document. A language that is neither Chinese nor English gives an empty string.
std::string NameFor(const EnemyWeapon& record) {
  std::string language = StoredKeys::Language();
  if (language == StoredKeys::kChinese) return record.name_cns;
  if (language == StoredKeys::kEnglish) return record.name_en;
  return "";
}

}  // namespace

// Gives write access to the loaded record of one kind. Whoever changes its lists must call
// SaveWeaponItems afterwards, and must change all the lists together.
PlayerWeapon& WeaponItems(WeaponType kind) {
  return RequireByID(*ConfigDataReaderWriter::weaponDB, RecordId(kind), "weapon-item document");
}

void SaveWeaponItems() { DocumentSaves::Save(WritableDocument::WeaponItems); }

// Finds an item's position by its flag. The length of leveList sets how many items are searched,
// and flag.at() throws if the flag list is shorter than that. If two items share a flag, the first
// one wins; nullopt keeps "not found" apart from position 0.
std::optional<size_t> IndexOfFlag(const PlayerWeapon& record, int flag) {
  for (size_t i = 0; i < record.leveList.size(); ++i) {
    if (record.flag.at(i) == flag) return i;
  }
  return std::nullopt;
}

// --- Weapon document -----------------------------------------------------------

std::string ConfigDataReaderWriter::GetWeaponNameByType(WeaponType kind) { return NameFor(Stats(kind)); }

// Looks the record up by its NickName instead of its kind, then picks the language just as
// GetWeaponNameByType does.
std::string ConfigDataReaderWriter::GetWeaponName(const std::string& shortName) {
  return NameFor(RequireByNickName(*ConfigWp, shortName, "weapon document"));
}

StrInfo ConfigDataReaderWriter::GetWeaponInfo() {
  // Read once so that all eight texts come out in the same language. Any language other than
  // English gets strInfo, whereas NameFor returns an empty string for an unknown one.
  const bool english = StoredKeys::Language() == StoredKeys::kEnglish;
  auto info = [english](int id) -> std::string {
    const EnemyWeapon& record = RequireByID(*ConfigWp, id, "weapon document");
    return english ? record.strInfoEn : record.strInfo;
  };
  StrInfo result;
  // The numbers are record IDs, that is WeaponType value + 1, and they do not follow the order of
  // the fields: followLaerInfo takes 5 and lightLinkInfo 6. Records 2 and 4 are not read.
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

// Levels count from 1, so level 2 reads rates[1]. Each failure has its own negative code: -1 for a
// level below 1, -2 for a level beyond the list, -3 for a stored rate that is not positive.
float ConfigDataReaderWriter::GetWeaponShootRate(WeaponType kind, int level) {
  // These kinds return 1 before the level is looked at, so even level 0 gives 1 and their
  // shootRate lists are never consulted here.
  if (kind == WeaponType::LightLink || kind == WeaponType::CoinCollection || kind == WeaponType::SpeedUp) return 1;
  if (level <= 0) {
    Log::Error("GetWeaponShootRate 武器等级不能为0！！！");
    return -1;
  }
  const std::vector<float>& rates = Stats(kind).shootRate;
  // The level check above has to come first: a negative level cast to size_t would be huge, and
  // level 0 would pass here and then index before the first entry.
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

// Uses the same level rule and codes as GetWeaponShootRate, but LightLink is not exempt here and
// takes its damage from the document.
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
  // Zero is a valid damage and is returned as it is; only a negative value becomes -3, while a
  // shoot rate of zero is refused.
  if (damage < 0) {
    Log::Error("GetWeaponDamage 武器伤害不能为负数！！！");
    return -3;
  }
  return damage;
}

// Black stands for a bad level. As black could also be a stored colour, only the log line tells
// the two apart.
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
  // Walks record IDs rather than list positions, so the IDs must run from 1 to the number of
  // records without gaps. Records holding 2, 0 and 3 flags give 5.
  for (int id = 1; id <= records; ++id) {
    count += static_cast<int>(RequireByID(*weaponDB, id, "weapon-item document").flag.size());
  }
  return count;
}

int ConfigDataReaderWriter::GetWeaponOnLoadCountByType(WeaponType kind) {
  return static_cast<int>(WeaponItems(kind).flag.size());
}

// Returns the flag of the item added last, since AddWeaponItem appends, and 0 when the kind has no
// items.
int ConfigDataReaderWriter::GetLastWeaponFlag(WeaponType kind) {
  const PlayerWeapon& record = WeaponItems(kind);
  if (record.leveList.empty()) return 0;
  return record.flag.at(record.leveList.size() - 1);
}

// Here oder is a position counted from 0. A kind without weapons gives 0, and a position outside a
// filled list gives -1.
int ConfigDataReaderWriter::GetWeaponFlagByOder(WeaponType kind, int oder) {
  const std::vector<int32_t>& flags = WeaponItems(kind).flag;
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

// An item is spread over four parallel lists and known by its shared position: the third item is
// index 2 in each. All four must grow together before the save, or later lookups would pair one
// item's flag with another's level or position. The flag is not checked for duplicates.
void ConfigDataReaderWriter::AddWeaponItem(WeaponType kind, int flag, int level, Vector3 position, Vector3 scale) {
  PlayerWeapon& record = WeaponItems(kind);
  record.flag.push_back(flag);
  record.leveList.push_back(level);
  record.postion.push_back(position);
  record.scale.push_back(scale);
  SaveWeaponItems();
}

// Returns 0 both for the first item and for a flag that no item carries.
int ConfigDataReaderWriter::GetWeaponItemIdx(WeaponType kind, int flag) {
  return static_cast<int>(IndexOfFlag(WeaponItems(kind), flag).value_or(0));
}

int ConfigDataReaderWriter::GetWeaponLevel(WeaponType kind, int idx) {
  const std::vector<int32_t>& levels = WeaponItems(kind).leveList;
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

// Returns {0, 0, 100} for an index outside the list, as every int-style sentinel is unavailable to
// a Vector3; callers compare with that value.
Vector3 ConfigDataReaderWriter::GetWeaponPos(WeaponType kind, int idx) {
  const std::vector<Vector3>& positions = WeaponItems(kind).postion;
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

// Returns a zero scale for a bad index, unlike the marker position used by GetWeaponPos.
Vector3 ConfigDataReaderWriter::GetWeaponScale(WeaponType kind, int idx) {
  const std::vector<Vector3>& scales = WeaponItems(kind).scale;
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
