// The records behind ConfigDataReaderWriter's operations and the saves of
// their documents, shared with the operations whose bodies live with the game
// because they reach its objects.
#pragma once

#include <cstddef>
#include <optional>

#include "data/config_records.h"

namespace ng {

// Record 1 of the game data document.
EnemyConfig& GameDataRecord();
void SaveGameData();

// The weapon-item record of `kind` (ID = WeaponType value + 1).
PlayerWeapon& WeaponItems(WeaponType kind);
void SaveWeaponItems();
// Index of the item with `flag`: the first below the length of leveList.
std::optional<size_t> IndexOfFlag(const PlayerWeapon& record, int flag);

}  // namespace ng
