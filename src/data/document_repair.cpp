/*
 * Puts three numbers of record 1 right in memory and returns a line for each change; saving the
 * result is left to the caller.
 */
#include "data/document_repair.h"

#include <algorithm>

#include "data/game_constants.h"

namespace ng {
namespace {

void Set(const char* member, int& value, int repaired, std::vector<std::string>& repairs) {
  if (value == repaired) return;
  repairs.push_back(std::string(member) + " " + std::to_string(value) + " → " + std::to_string(repaired));
  value = repaired;
}

}  // namespace

std::vector<std::string> RepairDocument(ConfigManager& root) {
  std::vector<std::string> repairs;
  EnemyConfig* record = root.SearchByID(1);
  if (!record) return repairs;
  // The passed mark itself is checked, not repaired: past the last gate it has no meaning.
  if (record->levelGatePassed >= 0 && record->levelGatePassed <= kLevelGates) {
    // With 3 gates passed, a current gate of 7 becomes 4; with 20 passed, the limit stays 20. The
    // check above keeps highest at 1 or more, which std::clamp needs.
    const int highest = std::min(record->levelGatePassed + 1, kLevelGates);
    Set("curLevelGate", record->curLevelGate, std::clamp(record->curLevelGate, 1, highest), repairs);
  }
  Set("curCoin", record->curCoin, std::max(record->curCoin, 0), repairs);
  Set("weaponLimt", record->weaponLimt, std::max(record->weaponLimt, 0), repairs);
  return repairs;
}

}  // namespace ng
