// Small in-memory documents for the game data service, with writable paths in
// a temporary folder so that setters really save, and a stored-settings file
// of its own.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "data/config_container_factory.h"
#include "data/config_data_reader_writer.h"
#include "data/document_saves.h"
#include "platform/io/data_folders.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "support/temp_folder.h"

namespace ng::test {

class ConfigDataServiceTest : public ::testing::Test {
 protected:
  using RW = ConfigDataReaderWriter;

  TempFolder dir;

  void SetUp() override {
    // Inside the writable folder, so saves are enciphered as in the game.
    DataFolders::SetWritable(dir.path());
    GameSettings::Current().documentKey = "73915064281739506428173950642817";
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    ResetDocuments();
  }

  // Fresh documents and paths; the files already saved stay.
  void ResetDocuments() {
    RW::ResetForTests();
    RW::dataRoot = dir / "KestrelConfig.json";
    RW::playerWeaponRoot = dir / "PlayerWeaponDataBase.json";
    RW::craftDataRoot = dir / "PlayerCraft.json";
    RW::ConfigMgr = std::make_unique<ConfigManager>(GameData());
    RW::ConfigEnmc = std::make_unique<ConfigEnemyCrash>(CrashWaves());
    RW::ConfigDance = std::make_unique<ConfigEnemyDance>(DanceWaves());
    RW::ConfigWp = std::make_unique<ConfigWeapon>(Weapons());
    RW::weaponDB = std::make_unique<PlayerWeaponDataBase>(WeaponItems());
    RW::ConfigCraft = std::make_unique<ConfigCraft>(Crafts());
  }

  void TearDown() override {
    RW::ResetForTests();
    StoredSettings::Close();
    GameSettings::Reset();
    DataFolders::Reset();
  }

  static bool Saved(const std::string& path) {
    DocumentSaves::WaitForWrites();
    return std::filesystem::exists(path);
  }

  // The document saved at `path`, read back through the factory.
  template <class Root>
  static Root Reload(const std::string& path) {
    auto loaded = ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON)->LoadConfig<Root>(path);
    EXPECT_TRUE(loaded) << path;
    return loaded ? Root(*loaded) : Root{};
  }

  // Current gate 3 of 20, highest selectable gate 7.
  static ConfigManager GameData() {
    EnemyConfig r;
    r.ID = 1;
    r.curLevelGate = 3;
    r.levelGatePassed = 7;
    r.curCoin = 500;
    r.coinValue = 2;
    r.weaponLimt = 12;
    return {{r}};
  }

  // Gate 3 is sound (three waves); gate 4 claims three waves but lists four.
  static ConfigEnemyCrash CrashWaves() {
    EnemyCrashConfig gate3;
    gate3.ID = 3;
    gate3.enemyCrashWaveNum = 3;
    gate3.enemyCrashAmountsPerWeave = {4, 5, 6};
    gate3.enemyCrashSpawnWait = {0.5f, 0.4f, 0.3f};
    gate3.enemyCrashWaveWait = 2;
    gate3.health = {10, 20, 30};
    gate3.speed = {1, 2, 3};
    gate3.colorList = {Color::red(), Color::green(), Color::blue()};
    EnemyCrashConfig gate4 = gate3;
    gate4.ID = 4;
    gate4.enemyCrashAmountsPerWeave = {1, 1, 1, 1};
    return {{gate3, gate4}};
  }

  // Gate 3: two waves of 4 and 6 enemies, one enemy kind listed; gate 4 mismatched.
  static ConfigEnemyDance DanceWaves() {
    EnemyDanceConfig gate3;
    gate3.ID = 3;
    gate3.enemyDanceWaves = 2;
    gate3.enemyDancePerWave = {4, 6};
    gate3.wavePathType = {WavePathType::Fvie, WavePathType::Nine};
    gate3.timeToStart = {1, 8};
    gate3.health = {5, 7};
    gate3.damage = {1, 2};
    gate3.enemyDanceWaveSpeed = {0.5f, 0.7f};
    gate3.enemyDanceType = {EnemyDanceType::Enemy_Cross};
    EnemyDanceConfig gate4 = gate3;
    gate4.ID = 4;
    gate4.enemyDanceWaves = 3;
    return {{gate3, gate4}};
  }

  // Ten kinds; every kind fires at 0.5, 0.4, then 0 and hits for 10, 0, then -5.
  static ConfigWeapon Weapons() {
    ConfigWeapon root;
    for (int id = 1; id <= 10; ++id) {
      EnemyWeapon r;
      r.ID = id;
      r.weaponType = static_cast<WeaponType>(id - 1);
      r.NickName = "short" + std::to_string(id);
      r.name_cns = "武器" + std::to_string(id);
      r.name_en = "Weapon " + std::to_string(id);
      r.strInfo = "说明" + std::to_string(id);
      r.strInfoEn = "Info " + std::to_string(id);
      r.startPurchasePrice = 100 * id;
      r.startSellPrice = 90 * id;
      r.startLevelPrice = 110 * id;
      r.shootRate = {0.5f, 0.4f, 0};
      r.damage = {10, 0, -5};
      r.colorList = {Color(0.1f, 0.2f, 0.3f, 0.4f)};
      root.ConfigList.push_back(r);
    }
    return root;
  }

  // Ten kinds, all empty but Rocket with the items of flags 1, 2, 3 (levels 1, 2, 3).
  static PlayerWeaponDataBase WeaponItems() {
    PlayerWeaponDataBase root;
    for (int id = 1; id <= 10; ++id) {
      PlayerWeapon r;
      r.ID = id;
      r.weaponType = static_cast<WeaponType>(id - 1);
      root.ConfigList.push_back(r);
    }
    PlayerWeapon& rocket = root.ConfigList[static_cast<int>(WeaponType::Rocket)];
    rocket.flag = {1, 2, 3};
    rocket.leveList = {1, 2, 3};
    rocket.postion = {{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    rocket.scale = {{1, 1, 1}, {0.9f, 0.9f, 1}, {0.8f, 0.8f, 1}};
    return root;
  }

  // Skins One, Two, Three; only One is owned.
  static ConfigCraft Crafts() {
    ConfigCraft root;
    for (int id = 1; id <= 3; ++id) {
      CraftConfig r;
      r.ID = id;
      r.craftSkin = static_cast<CraftSkin>(id - 1);
      r.isBelong = id == 1;
      r.price = 1000 * id;
      r.level = id;
      r.curWeaponCave = 11 + id;
      root.ConfigList.push_back(r);
    }
    return root;
  }
};

}  // namespace ng::test
