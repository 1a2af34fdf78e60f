// The price rules of the weapon economy, and the level a weapon's item holds.
#pragma once

#include "combat/weapon.h"
#include "data/config_records.h"
#include "platform/core/scene_object.h"

namespace ng::upgrade_prices {

// Upgrade from `level` to the next: B at level 1, else B × 1.5^(level − 1)
// in single precision, truncated.
int UpgradePrice(int startLevelPrice, int level);
// Sale: S at level 1, ⌊S × 1.5⌋ at any higher level.
int SalePrice(int startSellPrice, int level);
// The upgrade and sale prices of `kind` at `level`, from the weapon document.
int UpgradePriceOf(WeaponType kind, int level);
int SalePriceOf(WeaponType kind, int level);
// 1 for a panel copy (item flag 0 or less), else the level saved in its item.
int ItemLevel(const Weapon& weapon);
// The Weapon component of `o`, or nullptr (none, destroyed, or not a weapon).
Weapon* WeaponOf(SceneObject* o);

}  // namespace ng::upgrade_prices
