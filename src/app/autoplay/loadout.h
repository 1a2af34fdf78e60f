// The weapons a bot session starts with: a weapon-item document given as a
// file, or "all5", one weapon of every mountable kind at level 5. Either is
// placed in the writable data folder as the player's own before the game
// data loads.
#pragma once

#include <string>

#include "data/config_records.h"

namespace ng::app {

// The weapon items `loadout` names ("all5" or a file of plain or enciphered
// JSON); false with `error` saying why when the file is missing or is no
// usable weapon-item document.
bool ReadLoadout(const std::string& loadout, PlayerWeaponDataBase& items, std::string& error);

// One item of each of the ten kinds at level 5, side by side on the craft frame.
PlayerWeaponDataBase AllKindsAtLevelFive();

// Saves `items` as the player's weapon-item document and raises the game data
// document's weapon slots to the item count, as bought slots would. Needs the
// writable folder set; false with `error` when a document cannot be read or
// written.
bool InstallLoadout(const PlayerWeaponDataBase& items, std::string& error);

}  // namespace ng::app
