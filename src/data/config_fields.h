// The one description of each record type: Fields(record, visit) calls
// visit(name, member) for every field, with its document member name, in
// document order. The JSON codec, the binary codec and the document checker
// all walk these tables, so a field added here reaches all three.
//
// Member types a table may hold: int32_t, float, bool, std::string, a 32-bit
// enumeration, a type with its own table (Vector3, Color) and std::vector of
// any of these but bool.
#pragma once

#include <concepts>
#include <type_traits>
#include <vector>

#include "data/config_records.h"

namespace ng {

// R is T, possibly const: each table serves reading and writing.
template <class R, class T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

void Fields(RecordOf<Vector3> auto& r, auto& v) {
  v("x", r.x);
  v("y", r.y);
  v("z", r.z);
}

void Fields(RecordOf<Color> auto& r, auto& v) {
  v("r", r.r);
  v("g", r.g);
  v("b", r.b);
  v("a", r.a);
}

// ID and NickName lead every record.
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

// A document root is the one list of its records.
template <class R>
concept DocumentRoot = std::same_as<std::remove_const_t<R>, ConfigBase<typename std::remove_const_t<R>::Record>>;

void Fields(DocumentRoot auto& root, auto& v) { v("ConfigList", root.ConfigList); }

// Takes any member; only named in the concept below.
struct AnyMemberVisitor {
  template <class M>
  void operator()(const char* name, M& member) const;
};

// T has a member table of its own.
template <class T>
concept HasFields = requires(T& value, AnyMemberVisitor& visit) { Fields(value, visit); };

}  // namespace ng
