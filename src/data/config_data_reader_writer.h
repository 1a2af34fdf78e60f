// The game's gateway to its seven configuration documents.
//
// As a behaviour on the battle scene's data object, it fixes the document
// paths and runs the seven loading routines when it starts (first-run copies
// from the shipped folder, the weapon document replaced at every start).
// Everything else is static: getters read the right record of a loaded
// document; setters change a field and save the whole document at once.
// No operation may run before AllConfigsLoaded() is true.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config_records.h"
#include "platform/core/component.h"
#include "platform/time/routine.h"

namespace ng {

class SceneObject;

// Description texts of the eight weapon kinds sold in the hangar.
struct StrInfo {
  std::string shortLazerInfo;
  std::string rocketInfo;
  std::string lightLinkInfo;
  std::string followLaerInfo;
  std::string coinCollection;
  std::string speedUp;
  std::string shuriken;
  std::string snow;
};

class ConfigDataReaderWriter : public Behaviour {
 public:
  NG_CLONEABLE(ConfigDataReaderWriter)

  // --- Paths and roots (empty / null until set up and loaded) -------------
  static std::string dataRoot, enemyCrashDataRoot, enemyDanceDataRoot, weaponDataRoot, playerWeaponRoot,
      craftDataRoot, languageDataRoot;
  static std::string orgDataRoot, orgEnemyCrashDataRoot, orgEnemyDanceDataRoot, orgWeaponDataRoot,
      orgPlayerWeaponRoot, orgCraftDataRoot, orgLanguageDataRoot;
  static std::unique_ptr<ConfigManager> ConfigMgr;
  static std::unique_ptr<ConfigEnemyCrash> ConfigEnmc;
  static std::unique_ptr<ConfigEnemyDance> ConfigDance;
  static std::unique_ptr<ConfigWeapon> ConfigWp;
  static std::unique_ptr<PlayerWeaponDataBase> weaponDB;
  static std::unique_ptr<ng::ConfigCraft> ConfigCraft;  // qualified: the field shares the type's name
  static std::unique_ptr<ConfigLanguage> ConfigLge;

  // --- Start-up ------------------------------------------------------------
  // Fills the fourteen path fields from the writable and shipped folders.
  static void SetDataRoot();
  // True once all seven loading routines have finished with every root set
  // (the battle scene waits for this before ConfigInit).
  static bool AllConfigsLoaded();
  // One line per document that could be loaded neither from the writable nor
  // from the shipped folder; the game cannot start while any is listed.
  static const std::vector<std::string>& LoadErrors();
  // Forgets paths, roots and progress (tests, and a fresh start of the data object).
  static void ResetForTests();

  Routine CraftDataCreateCor();
  Routine WeaponDataBaseCreateCor();
  Routine ConfigCreateCor();
  Routine ConfigEnemyCrashCreateCor();
  Routine ConfigEnemyDanceCreateCor();
  Routine ConfigWeaponCreateCor();
  Routine LanguageCreateCor();

  // --- Refresh and localisation --------------------------------------------
  // These, WriteCurLevelGate and the operations taking a weapon object reach
  // game objects, so their bodies live in src/flow, outside the data library.
  static void ConfigInit();
  static void ConfigUpdate();
  static void LanguageInit();

  // --- Game data document (record 1) ---------------------------------------
  static int ReadCurLevelGate();
  static void WriteCurLevelGate(int gate);
  static void WriteCurLevelGate();
  static int ReadLevelGateLimt();
  static int GetLevelGatePassed();
  static void SetLevelGatePassed(int gate);
  static int GetCurCoin();
  static void SetCurCoin(int coins);
  static int GetCoinValue();
  static int GetWeaponLeveLimt();
  static int GetWeaponCaveLimt();
  static void SetWeaponCaveLimt(int slots);
  static CraftSkin GetEquipSkin();
  static void SetEquipSkin(CraftSkin skin);

  // --- Crash-wave document: current gate, or `levelGate` ---------------------
  static int GetEnemyCrashWeaves();
  static int GetEnemyCrashWeavesByLevelGate(int levelGate);
  static int GetEnemyCrashAmountsPerWave(int waveNum);
  static int GetEnemyCrashAmountsPerWave(int levelGate, int waveNum);
  static float GetEnemyCrashSpawnWait(int waveNum);
  static float GetEnemyCrashSpawnWait(int levelGate, int waveNum);
  static float GetEnemyCrashWaveWait();
  static float GetEnemyCrashWaveWait(int levelGate);
  static int GetEnemyHealth(int waveNum);
  static int GetEnemyHealth(int levelGate, int waveNum);
  static float GetEnemySpeed(int waveNum);
  static float GetEnemySpeed(int levelGate, int waveNum);
  static Color GetEnemyColor(int waveNum);
  static Color GetEnemyColor(int levelGate, int waveNum);

  // --- Dance-wave document: current gate, or `levelGate` ---------------------
  static int GetEnemyDanceWaves();
  static int GetEnemyDanceWaves(int levelGate);
  static int GetEnemyDancePerWave(int waveNum);
  static int GetEnemyDancePerWave(int levelGate, int waveNum);
  static float GetEnemyDanceTimeToStart(int waveNum);
  static float GetEnemyDanceTimeToStart(int levelGate, int waveNum);
  static WavePathType GetWavePathType(int waveNum);
  static WavePathType GetWavePathType(int levelGate, int waveNum);
  static int GetEnemyDanceHealth(int waveNum);
  static int GetEnemyDanceHealth(int levelGate, int waveNum);
  static int GetEnemyDanceDamage(int waveNum);
  static int GetEnemyDanceDamage(int levelGate, int waveNum);
  static float GetEnemyDanceWaveSpeed(int waveNum);
  static float GetEnemyDanceWaveSpeed(int levelGate, int waveNum);
  static int GetEnemyDanceType(int waveNum);
  static int GetEnemyDanceType(int levelGate, int waveNum);
  static int GetEnemyDanceCurLevelGate();

  // --- Weapon document -----------------------------------------------------
  static std::string GetWeaponNameByType(WeaponType kind);
  static std::string GetWeaponName(const std::string& shortName);
  static StrInfo GetWeaponInfo();
  static int GetWeaponStartPurchasePrice(WeaponType kind);
  static int GetStartSellPrice(WeaponType kind);
  static int GetWeaponStartLevelPrice(WeaponType kind);
  static float GetWeaponShootRate(WeaponType kind, int level);
  static int GetWeaponDamage(WeaponType kind, int level);
  static Color GetWeaponColor(WeaponType kind, int level);

  // --- Weapon-item document --------------------------------------------------
  static int GetWeaponOnLoadCount();
  static int GetWeaponOnLoadCountByType(WeaponType kind);
  static int GetLastWeaponFlag(WeaponType kind);
  static int GetWeaponFlagByOder(WeaponType kind, int oder);
  static void AddWeaponItem(WeaponType kind, int flag, int level, Vector3 position, Vector3 scale);
  // `weapon` carries a Weapon component naming its kind and item flag.
  static void SaveLevel(SceneObject* weapon, int level);
  static void SavePos(SceneObject* weapon, Vector3 position);
  static void RemoveWeaponItem(SceneObject* weapon);
  static int GetWeaponItemIdx(WeaponType kind, int flag);
  static int GetWeaponLevel(WeaponType kind, int idx);
  static Vector3 GetWeaponPos(WeaponType kind, int idx);
  static Vector3 GetWeaponScale(WeaponType kind, int idx);

  // --- Craft document ---------------------------------------------------------
  static bool GetBelongState(CraftSkin skin);
  static void SetBelongState(CraftSkin skin, bool owned);
  static int GetSkinPrice(CraftSkin skin);
  static int GetSkinLevel(CraftSkin skin);
  static void SetSkinLevel(CraftSkin skin, int level);
  static int GetSkinCave(CraftSkin skin);
  static void SetSkinCave(CraftSkin skin, int slots);

 protected:
  // Fixes the paths and starts the seven loading routines.
  void Start() override;
};

}  // namespace ng
