// One record of every document type with no field at its new-record value,
// for the encoding round trips.
#pragma once

#include <ostream>

#include "data/config_json.h"
#include "data/config_records.h"

namespace ng {

// Lets failed expectations show a document as its JSON text.
template <class T>
void PrintTo(const ConfigBase<T>& root, std::ostream* os) {
  *os << DumpConfig(root);
}

}  // namespace ng

namespace ng::test {

inline ConfigManager SampleConfigManager() {
  EnemyConfig r;
  r.ID = 1;
  r.NickName = "存档";
  r.curLevelGate = 3;
  r.levelGateLimt = 19;
  r.levelGatePassed = 2;
  r.coinValue = 4;
  // Negative, so that a lost sign shows up after decoding.
  r.curCoin = -5;
  r.leveLimt = 6;
  r.curCraftSkin = CraftSkin::Two;
  r.weaponLimt = 13;
  r.enemyStartHealthPerLevelGate = {10, 20, 30, 40};
  // Two names replace the twenty of a new record. A decoder that appended to the new record's list
  // would return 22.
  r.levelGate = {"第1关", "Gate 2"};
  return {{r}};
}

inline ConfigEnemyCrash SampleConfigEnemyCrash() {
  EnemyCrashConfig r;
  r.ID = 2;
  r.NickName = "crash";
  r.enemyCrashWaveNum = 2;
  r.enemyCrashAmountsPerWeave = {5, 8};
  // 0.1 has no exact binary form, so the JSON text must carry enough digits to read back as the
  // same float; 0.25 is exact.
  r.enemyCrashSpawnWait = {0.1f, 0.25f};
  r.enemyCrashWaveWait = 1.5f;
  r.health = {3, 7};
  r.speed = {2.2f, 3.0f};
  // Four different channel values in the second colour expose channels that change places.
  r.colorList = {Color(1, 0.5f, 0, 1), Color(0.2f, 0.4f, 0.6f, 0.8f)};
  return {{r}};
}

inline ConfigEnemyDance SampleConfigEnemyDance() {
  EnemyDanceConfig r;
  r.ID = 3;
  r.NickName = "dance";
  r.enemyDanceWaves = 2;
  r.enemyDancePerWave = {4, 6};
  r.wavePathType = {WavePathType::Fvie, WavePathType::Nine};
  r.timeToStart = {2.0f, 9.5f};
  r.health = {11, 12};
  r.damage = {1, 2};
  r.enemyDanceWaveSpeed = {0.3f, 0.7f};
  r.enemyDanceType = {EnemyDanceType::Enemy_CircleLoop};
  return {{r}};
}

inline ConfigWeapon SampleConfigWeapon() {
  EnemyWeapon r;
  r.ID = 3;
  r.NickName = "毒刺";
  r.name_cns = "火箭";
  r.name_en = "Rocket";
  r.weaponType = WeaponType::Rocket;
  r.startLevel = 2;
  r.startPurchasePrice = 150;
  r.startSellPrice = 120;
  r.startLevelPrice = 130;
  r.shootRate = {0.5f, 0.45f};
  // The zero is a list element and must be kept: dropping it would shorten the list to one entry.
  r.damage = {10, 0};
  r.colorList = {Color(0, 1, 1, 1)};
  r.strInfo = "追踪导弹";
  // The quotation marks must be escaped in the JSON text, or the string would end early.
  r.strInfoEn = "Homing \"missiles\"";
  return {{r}};
}

inline PlayerWeaponDataBase SamplePlayerWeaponDataBase() {
  PlayerWeapon r;
  r.ID = 5;
  r.NickName = "follow";
  r.weaponType = WeaponType::FollowLazer;
  r.flag = {1, 3};
  r.leveList = {1, 5};
  // A zero and a negative component check that neither is lost inside a nested value.
  r.postion = {Vector3(-0.5f, 1.25f, 0), Vector3(0.5f, 1.25f, -2)};
  r.scale = {Vector3(1, 1, 1), Vector3(0.8f, 0.8f, 1)};
  return {{r}};
}

inline ConfigCraft SampleConfigCraft() {
  CraftConfig r;
  r.ID = 3;
  r.NickName = "three";
  r.level = 4;
  r.isBelong = true;
  r.price = 5000;
  r.craftSkin = CraftSkin::Three;
  // This and the next value differ from the new-record 12 and from each other, so neither a
  // skipped field nor a swapped pair goes unnoticed.
  r.startWeaponCave = 10;
  r.curWeaponCave = 14;
  return {{r}};
}

inline ConfigLanguage SampleConfigLanguage() {
  Language r;
  r.ID = 1;
  r.NickName = "Coins";
  r.cns = "金币";
  r.en = "Coins";
  return {{r}};
}

}  // namespace ng::test
