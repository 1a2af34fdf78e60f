// Each record type has one member table (Fields) that lists its fields with
// their JSON names in document order; the writer and the reader both walk it,
// so the two directions cannot drift apart.
#include "data/config_json.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "platform/io/format_error.h"

namespace ng {
namespace {

template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

void ModelFields(auto& r, auto& v) {
  v("ID", r.ID);
  v("NickName", r.NickName);
}

void Fields(RecordOf<EnemyConfig> auto& r, auto& v) {
  ModelFields(r, v);
  v("curLevelGate", r.curLevelGate);
  v("levelGateLimt", r.levelGateLimt);
  v("levelGatePassed", r.levelGatePassed);
  v("coinValue", r.coinValue);
  v("curCoin", r.curCoin);
  v("leveLimt", r.leveLimt);
  v("curCraftSkin", r.curCraftSkin);
  v("weaponLimt", r.weaponLimt);
  v("enemyStartHealthPerLevelGate", r.enemyStartHealthPerLevelGate);
  v("levelGate", r.levelGate);
}

void Fields(RecordOf<EnemyCrashConfig> auto& r, auto& v) {
  ModelFields(r, v);
  v("enemyCrashWaveNum", r.enemyCrashWaveNum);
  v("enemyCrashAmountsPerWeave", r.enemyCrashAmountsPerWeave);
  v("enemyCrashSpawnWait", r.enemyCrashSpawnWait);
  v("enemyCrashWaveWait", r.enemyCrashWaveWait);
  v("health", r.health);
  v("speed", r.speed);
  v("colorList", r.colorList);
}

void Fields(RecordOf<EnemyDanceConfig> auto& r, auto& v) {
  ModelFields(r, v);
  v("enemyDanceWaves", r.enemyDanceWaves);
  v("enemyDancePerWave", r.enemyDancePerWave);
  v("wavePathType", r.wavePathType);
  v("timeToStart", r.timeToStart);
  v("health", r.health);
  v("damage", r.damage);
  v("enemyDanceWaveSpeed", r.enemyDanceWaveSpeed);
  v("enemyDanceType", r.enemyDanceType);
}

void Fields(RecordOf<EnemyWeapon> auto& r, auto& v) {
  ModelFields(r, v);
  v("name_cns", r.name_cns);
  v("name_en", r.name_en);
  v("weaponType", r.weaponType);
  v("startLevel", r.startLevel);
  v("startPurchasePrice", r.startPurchasePrice);
  v("startSellPrice", r.startSellPrice);
  v("startLevelPrice", r.startLevelPrice);
  v("shootRate", r.shootRate);
  v("damage", r.damage);
  v("colorList", r.colorList);
  v("strInfo", r.strInfo);
  v("strInfoEn", r.strInfoEn);
}

void Fields(RecordOf<PlayerWeapon> auto& r, auto& v) {
  ModelFields(r, v);
  v("weaponType", r.weaponType);
  v("flag", r.flag);
  v("leveList", r.leveList);
  v("postion", r.postion);
  v("scale", r.scale);
}

void Fields(RecordOf<CraftConfig> auto& r, auto& v) {
  ModelFields(r, v);
  v("level", r.level);
  v("isBelong", r.isBelong);
  v("price", r.price);
  v("craftSkin", r.craftSkin);
  v("startWeaponCave", r.startWeaponCave);
  v("curWeaponCave", r.curWeaponCave);
}

void Fields(RecordOf<Language> auto& r, auto& v) {
  ModelFields(r, v);
  v("cns", r.cns);
  v("en", r.en);
}

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

// The double nearest to the shortest decimal that reads back as `f`, so that
// 0.1f is written as 0.1 rather than 0.10000000149011612.
double ShortestDouble(float f) {
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, f);
  double d = 0;
  std::from_chars(text, written.ptr, d);
  return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

template <class T>
Json Encode(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return Json(ShortestDouble(value));
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int32_t>(value));
  } else if constexpr (std::is_same_v<T, Vector3>) {
    Json object = Json::object();
    object["x"] = Encode(value.x);
    object["y"] = Encode(value.y);
    object["z"] = Encode(value.z);
    return object;
  } else if constexpr (std::is_same_v<T, Color>) {
    Json object = Json::object();
    object["r"] = Encode(value.r);
    object["g"] = Encode(value.g);
    object["b"] = Encode(value.b);
    object["a"] = Encode(value.a);
    return object;
  } else if constexpr (kIsVector<T>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(Encode(element));
    return array;
  } else {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>);
    return Json(value);
  }
}

class Writer {
 public:
  explicit Writer(Json& record) : record_(record) {}
  template <class T>
  void operator()(const char* name, const T& value) {
    record_[name] = Encode(value);
  }

 private:
  Json& record_;
};

// Where a member sits in the document, for error messages.
struct Where {
  size_t record;
  const char* member;
};

[[noreturn]] void Fail(const Where& where, std::string_view expected) {
  throw FormatError("ConfigList[" + std::to_string(where.record) + "]." + where.member + ": expected " +
                    std::string(expected));
}

int32_t DecodeInt(const Json& j, const Where& where) {
  if (j.is_number_unsigned()) {
    auto value = j.get<uint64_t>();
    if (value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return static_cast<int32_t>(value);
  } else if (j.is_number_integer()) {
    auto value = j.get<int64_t>();
    if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
      return static_cast<int32_t>(value);
    }
  }
  Fail(where, "a 32-bit integer");
}

float DecodeFloat(const Json& j, const Where& where) {
  if (j.is_number()) {
    auto value = static_cast<float>(j.get<double>());
    if (std::isfinite(value)) return value;
  }
  Fail(where, "a number within float range");
}

void DecodeComponent(const Json& object, const char* name, float& out, const Where& where) {
  auto it = object.find(name);
  if (it != object.end()) out = DecodeFloat(*it, where);
}

template <class T>
void Decode(const Json& j, T& out, const Where& where) {
  if constexpr (std::is_same_v<T, int32_t>) {
    out = DecodeInt(j, where);
  } else if constexpr (std::is_same_v<T, float>) {
    out = DecodeFloat(j, where);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(DecodeInt(j, where));
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(where, "true or false");
    out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Fail(where, "a string");
    out = j.get<std::string>();
  } else if constexpr (std::is_same_v<T, Vector3>) {
    if (!j.is_object()) Fail(where, "an object {x,y,z}");
    DecodeComponent(j, "x", out.x, where);
    DecodeComponent(j, "y", out.y, where);
    DecodeComponent(j, "z", out.z, where);
  } else if constexpr (std::is_same_v<T, Color>) {
    if (!j.is_object()) Fail(where, "an object {r,g,b,a}");
    DecodeComponent(j, "r", out.r, where);
    DecodeComponent(j, "g", out.g, where);
    DecodeComponent(j, "b", out.b, where);
    DecodeComponent(j, "a", out.a, where);
  } else {
    static_assert(kIsVector<T>);
    if (!j.is_array()) Fail(where, "an array");
    T list(j.size());
    for (size_t i = 0; i < list.size(); ++i) Decode(j[i], list[i], where);
    out = std::move(list);
  }
}

class Reader {
 public:
  Reader(const Json& record, size_t index) : record_(record), index_(index) {}
  template <class T>
  void operator()(const char* name, T& value) {
    auto it = record_.find(name);
    if (it != record_.end()) Decode(*it, value, Where{index_, name});
  }

 private:
  const Json& record_;
  size_t index_;
};

}  // namespace

template <class Root>
Json ConfigToJson(const Root& root) {
  Json list = Json::array();
  for (const auto& record : root.ConfigList) {
    Json object = Json::object();
    Writer writer(object);
    Fields(record, writer);
    list.push_back(std::move(object));
  }
  Json document = Json::object();
  document["ConfigList"] = std::move(list);
  return document;
}

template <class Root>
Root ConfigFromJson(const Json& document) {
  if (!document.is_object()) throw FormatError("config document: expected an object with ConfigList");
  Root root;
  auto list = document.find("ConfigList");
  if (list == document.end()) return root;
  if (!list->is_array()) throw FormatError("ConfigList: expected an array");
  root.ConfigList.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& object = (*list)[i];
    if (!object.is_object()) throw FormatError("ConfigList[" + std::to_string(i) + "]: expected an object");
    typename Root::Record record;
    Reader reader(object, i);
    Fields(record, reader);
    root.ConfigList.push_back(std::move(record));
  }
  return root;
}

template <class Root>
std::string DumpConfig(const Root& root) {
  return DumpJson(ConfigToJson(root));
}

template <class Root>
Root ParseConfig(std::string_view text) {
  return ConfigFromJson<Root>(ParseJson(text));
}

#define NG_INSTANTIATE_CONFIG_JSON(Root)                   \
  template Json ConfigToJson<Root>(const Root&);           \
  template Root ConfigFromJson<Root>(const Json&);         \
  template std::string DumpConfig<Root>(const Root&);      \
  template Root ParseConfig<Root>(std::string_view);

NG_INSTANTIATE_CONFIG_JSON(ConfigManager)
NG_INSTANTIATE_CONFIG_JSON(ConfigEnemyCrash)
NG_INSTANTIATE_CONFIG_JSON(ConfigEnemyDance)
NG_INSTANTIATE_CONFIG_JSON(ConfigWeapon)
NG_INSTANTIATE_CONFIG_JSON(PlayerWeaponDataBase)
NG_INSTANTIATE_CONFIG_JSON(ConfigCraft)
NG_INSTANTIATE_CONFIG_JSON(ConfigLanguage)

#undef NG_INSTANTIATE_CONFIG_JSON

}  // namespace ng
