/*
 * Turns enumeration values into their names, using the value as an index into a name table, and
 * numbers the default gate titles from 1.
 */
#include "data/config_records.h"

#include <array>
#include <string_view>

#include "data/game_constants.h"

namespace ng {
namespace {

template <class Enum, size_t N>
std::string NameOf(Enum value, const std::array<std::string_view, N>& names) {
  auto index = static_cast<int32_t>(value);
  // With ten names, 2 gives the third one, while -1 and 10 miss the table and come back as "-1"
  // and "10".
  if (index >= 0 && static_cast<size_t>(index) < N) return std::string(names[static_cast<size_t>(index)]);
  return std::to_string(index);
}

}  // namespace

std::string ToString(WeaponType type) {
  // Entries must stay in enumerator order without gaps, since position is the value.
  static constexpr std::array<std::string_view, 10> kNames = {
      "ShortLazer", "Swirling",       "Rocket",  "Ray",     "FollowLazer",
      "LightLink",  "CoinCollection", "SpeedUp", "Suriken", "SnowSlow"};
  return NameOf(type, kNames);
}

std::string ToString(CraftSkin skin) {
  static constexpr std::array<std::string_view, 4> kNames = {"One", "Two", "Three", "Del"};
  return NameOf(skin, kNames);
}

std::vector<std::string> DefaultLevelGateTitles() {
  std::vector<std::string> titles;
  titles.reserve(kLevelGates);
  for (int n = 1; n <= kLevelGates; ++n) titles.push_back("第" + std::to_string(n) + "关");
  return titles;
}

}  // namespace ng
