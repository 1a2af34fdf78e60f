/*
 * Turns a weapon kind and level into coin amounts: the lookups by kind fetch a base price from the
 * document and hand it to the plain formulas, while ItemLevel supplies the level.
 */
#include "hangar/up_grade_prices.h"

#include <cmath>

#include "data/config_data_reader_writer.h"

namespace ng::upgrade_prices {

int UpgradePrice(int startLevelPrice, int level) {
  if (level <= 1) return startLevelPrice;
  // A base of 75 at level 2 gives 112.5, cut to 112; at level 3 it gives 168.
  return static_cast<int>(std::pow(1.5f, static_cast<float>(level - 1)) * static_cast<float>(startLevelPrice));
}

int SalePrice(int startSellPrice, int level) {
  if (level <= 1) return startSellPrice;
  return static_cast<int>(static_cast<float>(startSellPrice) * 1.5f);
}

int UpgradePriceOf(WeaponType kind, int level) {
  return UpgradePrice(ConfigDataReaderWriter::GetWeaponStartLevelPrice(kind), level);
}

int SalePriceOf(WeaponType kind, int level) {
  return SalePrice(ConfigDataReaderWriter::GetStartSellPrice(kind), level);
}

int ItemLevel(const Weapon& weapon) {
  if (weapon.dicFlag <= 0) return 1;
  const WeaponType kind = weapon.weaponType;
  // The flag is first turned into the item's index within its kind, because levels are looked up
  // by index.
  return ConfigDataReaderWriter::GetWeaponLevel(kind, ConfigDataReaderWriter::GetWeaponItemIdx(kind, weapon.dicFlag));
}

Weapon* WeaponOf(SceneObject* o) { return o ? o->GetComponent<Weapon>() : nullptr; }

}  // namespace ng::upgrade_prices
