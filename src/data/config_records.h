// Records of the seven configuration documents and their list roots. Field
// names are the documents' member names, irregular spellings included.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "platform/core/math.h"

namespace ng {

enum class WeaponType : int32_t {
  ShortLazer = 0,
  Swirling = 1,
  Rocket = 2,
  Ray = 3,
  FollowLazer = 4,
  LightLink = 5,
  CoinCollection = 6,
  SpeedUp = 7,
  Suriken = 8,
  SnowSlow = 9,
};

enum class CraftSkin : int32_t { One = 0, Two = 1, Three = 2, Del = 3 };

enum class WavePathType : int32_t {
  One = 0,
  Two = 1,
  Three = 2,
  Four = 3,
  Fvie = 4,
  Six = 5,
  Seven = 6,
  Eight = 7,
  Nine = 8,
};

enum class EnemyDanceType : int32_t {
  Enemy_2Angle = 0,
  Enemy_3Angle = 1,
  Enemy_4Darts = 2,
  Enemy_5Loop = 3,
  Enemy_Cross = 4,
  Enemy_CircleLoop = 5,
};

enum class EnemyType : int32_t {
  Enemy_Homing = 0,
  Enemy_Scattering = 1,
  Enemy_Straight = 2,
  Enemy_Crash = 3,
};

// Enumerator name ("Rocket"); the number in decimal for a value outside the enumeration.
std::string ToString(WeaponType type);
std::string ToString(CraftSkin skin);

// The 20 gate titles of a new game data record: "第1关" to "第20关".
std::vector<std::string> DefaultLevelGateTitles();

struct IModel {
  int32_t ID = 0;
  std::string NickName;
  bool operator==(const IModel&) const = default;
};

// Game data document; only the record with ID 1 is used.
struct EnemyConfig : IModel {
  int32_t curLevelGate = 1;
  int32_t levelGateLimt = kLevelGates;
  int32_t levelGatePassed = 0;
  int32_t coinValue = 1;
  int32_t curCoin = 888;
  int32_t leveLimt = 5;
  CraftSkin curCraftSkin = CraftSkin::One;
  int32_t weaponLimt = 12;
  std::vector<int32_t> enemyStartHealthPerLevelGate;  // indexed by EnemyType
  std::vector<std::string> levelGate = DefaultLevelGateTitles();
  bool operator==(const EnemyConfig&) const = default;
};

// Crash waves of one gate (ID = gate); lists are indexed by wave from 0.
struct EnemyCrashConfig : IModel {
  int32_t enemyCrashWaveNum = 0;
  std::vector<int32_t> enemyCrashAmountsPerWeave;
  std::vector<float> enemyCrashSpawnWait;  // seconds between two spawns of a wave
  float enemyCrashWaveWait = 0;            // seconds after every wave
  std::vector<int32_t> health;
  std::vector<float> speed;
  std::vector<Color> colorList;
  bool operator==(const EnemyCrashConfig&) const = default;
};

// Dance waves of one gate (ID = gate); lists are indexed by wave from 0.
struct EnemyDanceConfig : IModel {
  int32_t enemyDanceWaves = 0;
  std::vector<int32_t> enemyDancePerWave;
  std::vector<WavePathType> wavePathType;
  std::vector<float> timeToStart;  // seconds
  std::vector<int32_t> health;
  std::vector<int32_t> damage;
  std::vector<float> enemyDanceWaveSpeed;
  std::vector<EnemyDanceType> enemyDanceType;  // may be shorter than the waves
  bool operator==(const EnemyDanceConfig&) const = default;
};

// Stats and prices of one weapon kind (ID = kind + 1); per-level lists are indexed by level - 1.
struct EnemyWeapon : IModel {
  std::string name_cns;
  std::string name_en;
  WeaponType weaponType = WeaponType::ShortLazer;
  int32_t startLevel = 1;
  int32_t startPurchasePrice = 100;
  int32_t startSellPrice = 90;
  int32_t startLevelPrice = 100;
  std::vector<float> shootRate;
  std::vector<int32_t> damage;
  std::vector<Color> colorList;
  std::string strInfo;
  std::string strInfoEn;
  bool operator==(const EnemyWeapon&) const = default;
};

// Weapon items of one kind mounted on the craft (ID = kind + 1): item i is
// (flag[i], leveList[i], postion[i], scale[i]).
struct PlayerWeapon : IModel {
  WeaponType weaponType = WeaponType::ShortLazer;
  std::vector<int32_t> flag;
  std::vector<int32_t> leveList;
  std::vector<Vector3> postion;  // local position on the craft
  std::vector<Vector3> scale;    // local scale
  bool operator==(const PlayerWeapon&) const = default;
};

// One craft skin (ID = skin + 1).
struct CraftConfig : IModel {
  int32_t level = 1;
  bool isBelong = false;
  int32_t price = 888886;
  CraftSkin craftSkin = CraftSkin::One;
  int32_t startWeaponCave = 12;
  int32_t curWeaponCave = 12;
  bool operator==(const CraftConfig&) const = default;
};

// One text in both languages, keyed by NickName.
struct Language : IModel {
  std::string cns;
  std::string en;
  bool operator==(const Language&) const = default;
};

// Root of a document: the records in document order.
template <class T>
struct ConfigBase {
  using Record = T;

  std::vector<T> ConfigList;

  // First record with this ID, or nullptr. Valid until ConfigList changes.
  T* SearchByID(int32_t id) { return FindFirst(ConfigList, [id](const T& r) { return r.ID == id; }); }
  const T* SearchByID(int32_t id) const {
    return FindFirst(ConfigList, [id](const T& r) { return r.ID == id; });
  }

  // First record whose NickName equals `nickname` exactly (case-sensitive), or nullptr.
  T* SearchByNickName(const std::string& nickname) {
    return FindFirst(ConfigList, [&nickname](const T& r) { return r.NickName == nickname; });
  }
  const T* SearchByNickName(const std::string& nickname) const {
    return FindFirst(ConfigList, [&nickname](const T& r) { return r.NickName == nickname; });
  }

  // Removes the first record with this ID; false when there is none.
  bool Delete(int32_t id) {
    for (auto it = ConfigList.begin(); it != ConfigList.end(); ++it) {
      if (it->ID == id) {
        ConfigList.erase(it);
        return true;
      }
    }
    return false;
  }

  bool operator==(const ConfigBase&) const = default;

 private:
  template <class List, class Match>
  static auto FindFirst(List& list, Match match) -> decltype(list.data()) {
    for (auto& record : list) {
      if (match(record)) return &record;
    }
    return nullptr;
  }
};

using ConfigManager = ConfigBase<EnemyConfig>;
using ConfigEnemyCrash = ConfigBase<EnemyCrashConfig>;
using ConfigEnemyDance = ConfigBase<EnemyDanceConfig>;
using ConfigWeapon = ConfigBase<EnemyWeapon>;
using PlayerWeaponDataBase = ConfigBase<PlayerWeapon>;
using ConfigCraft = ConfigBase<CraftConfig>;
using ConfigLanguage = ConfigBase<Language>;

// Calls X(Root) for each of the seven document roots (explicit instantiations).
#define NG_FOR_EACH_CONFIG_ROOT(X) \
  X(ConfigManager)                 \
  X(ConfigEnemyCrash)              \
  X(ConfigEnemyDance)              \
  X(ConfigWeapon)                  \
  X(PlayerWeaponDataBase)          \
  X(ConfigCraft)                   \
  X(ConfigLanguage)

}  // namespace ng
