// The upgrade price the rules give, worked out independently of the game so
// that tests can catch a wrong charge: B from level 1, then B × 1.5^(L − 1)
// in single precision, truncated.
#pragma once

#include <cmath>

#include "data/config_data_reader_writer.h"

namespace ng::test {

inline int RulePrice(WeaponType kind, int level) {
  const int base = ConfigDataReaderWriter::GetWeaponStartLevelPrice(kind);
  if (level <= 1) return base;
  return static_cast<int>(static_cast<float>(base) * std::pow(1.5f, static_cast<float>(level - 1)));
}

}  // namespace ng::test
