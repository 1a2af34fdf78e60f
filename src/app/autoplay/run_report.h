// What an autoplay run reports: one record per gate played (replays
// included), the coin balance in both places it is kept, the stored best
// scores, the shots and damage of each weapon kind and of the craft's own
// guns, the saves that failed, and the frame timings.
#pragma once

#include <string>
#include <vector>

#include <optional>

#include "app/autoplay/frame_stats.h"
#include "app/autoplay/shopper.h"
#include "data/stored_keys.h"
#include "platform/io/json.h"

namespace ng::app {

struct GateRecord {
  int gate = 0;
  int attempt = 1;         // 1 for the first try, 2.. for replays
  std::string result;      // "won", "lost", or in Endless "cleared" (chained on)
  double gameSeconds = 0;  // from battle entry to the end of the gate
  int enemiesSent = 0;
  int kills = 0;
  int escapes = 0;
  int coinsEarned = 0;  // pickups and the win reward
  int score = 0;        // points of this gate
  std::optional<ShoppingVisit> shopping;  // the hangar visit just before this attempt
};

// One mounted weapon at the end of a run.
struct LoadoutEntry {
  std::string kind;
  int level = 1;
};

// What one shooter did over the whole run.
struct ShooterTally {
  std::string name;      // a weapon kind ("Rocket") or "craft guns"
  long long shots = 0;   // projectiles launched, rays switched on, arcs started
  long long damage = 0;  // damage that landed on enemies
};

struct RunReport {
  GameType mode = GameType::Normal;
  int firstGate = 1;
  int lastGate = 1;
  unsigned long long seed = 1;
  std::string loadout;  // "all5", the weapon-item file, or empty for the player's own
  bool shop = false;    // the greedy shopper spent between gates
  std::string outcome;  // "completed", or why the bot stopped early
  std::vector<GateRecord> gates;
  int documentCoins = 0;   // coin balance in the game data document
  int collectedStars = 0;  // its mirror in the stored settings
  int bestScore = 0;
  int bestScoreEndless = 0;
  std::vector<ShooterTally> weapons;  // the ten kinds in WeaponType order, then the craft's guns
  // With shopping: the loadout and skin at the end, and after which gates an
  // upgrade and the second skin were first within reach (-1: never).
  std::vector<LoadoutEntry> loadoutAtEnd;
  std::string skin;
  int firstUpgradeAffordableAfter = -1, secondSkinAffordableAfter = -1;
  std::vector<std::string> failedSaves;  // one line per store whose writes failed; empty when all were saved
  FrameStats frames;
};

// The report as JSON; without `withTimings` the frame statistics are left out
// (two runs with one seed and data then compare equal).
Json ToJson(const RunReport& report, bool withTimings = true);
// Writes the report (indented) atomically; false, logged, when it cannot.
bool WriteReport(const RunReport& report, const std::string& path);

}  // namespace ng::app
