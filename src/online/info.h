// One player on the leaderboard: the upload record and an element of the two
// ranking lists alike.
#pragma once

#include <cstdint>
#include <string>

namespace ng {

struct Info {
  std::string playerId;
  std::string name;
  std::int32_t score = 0;         // best Normal score
  std::int32_t scoreEndless = 0;  // best Endless score
};

}  // namespace ng
