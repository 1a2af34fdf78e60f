// Every key of the stored settings, and the rules for reading the keys whose
// absence means something. No other file spells a key.
#pragma once

#include <string>
#include <string_view>

namespace ng {

// Mode of the next battle, stored under StoredKeys::kGameType.
enum class GameType : int { Normal = 0, Endless = 1 };

class StoredKeys {
 public:
  static constexpr std::string_view kCollectedStars = "collectedStars";  // int: hangar coin balance
  static constexpr std::string_view kAcCoin = "AC_COIN";                 // int: coins of the current run
  static constexpr std::string_view kAcScore = "AC_SCORE";               // int: score of the endless run
  static constexpr std::string_view kBestScore = "BEST_SCORE";           // int
  static constexpr std::string_view kBestScoreEndless = "BEST_SCORE_ENDLESS";  // int
  static constexpr std::string_view kLanguage = "Lge";                   // string: kChinese or kEnglish
  static constexpr std::string_view kUnlock = "UNLK";                    // int 1: endless mode unlocked
  static constexpr std::string_view kGameType = "GameType";              // int: see GameType
  static constexpr std::string_view kOnce = "Once";                      // int 1 or -1: first-start help
  static constexpr std::string_view kMusicVolume = "BGMV";               // float
  static constexpr std::string_view kEffectsVolume = "GMV";              // float
  static constexpr std::string_view kSound = "Sound";                    // string: kOn or kOff
  static constexpr std::string_view kMusic = "Music";                    // string: kOn or kOff
  static constexpr std::string_view kPlayerName = "PlayerName";          // string
  static constexpr std::string_view kUpLoaded = "UpLoaded";              // int 1
  static constexpr std::string_view kLeaderboardIsEnable = "LeaderboardIsEnable";  // string "true"/"false"
  static constexpr std::string_view kLevelLimit = "levelimt";            // int
  static constexpr std::string_view kInstallId = "InstallId";            // string: 32 hex digits
  static constexpr std::string_view kWindowWidth = "WindowWidth";        // int: window size in points
  static constexpr std::string_view kWindowHeight = "WindowHeight";      // int

  static constexpr std::string_view kChinese = "cns";
  static constexpr std::string_view kEnglish = "en";
  static constexpr std::string_view kOn = "On";
  static constexpr std::string_view kOff = "Off";

  // Per-kind keys, n = WeaponType value + 1 (1 to 10), appended in decimal.
  static std::string WeaponLevel(int n);  // "weaponlevel" + n
  static std::string Price(int n);        // "price" + n
  static std::string SellPrice(int n);    // "sellprice" + n

  // The stored language; empty when absent (nothing is written).
  static std::string Language();
  // The stored language, first storing kChinese when it is absent.
  static std::string EnsureLanguage();
  // Anything but kOff counts as on, an absent key included.
  static bool IsSoundOn();
  static bool IsMusicOn();
  // 0 or absent is Normal; any other value is Endless.
  static GameType ReadGameType();
  // Endless mode is unlocked once kUnlock exists, whatever its value.
  static bool IsEndlessUnlocked();
  // This installation's anonymous id, drawn from the system's entropy at first
  // use and kept; it says nothing about the machine or its owner.
  static std::string InstallationId();
};

}  // namespace ng
