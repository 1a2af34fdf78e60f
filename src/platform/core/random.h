// The one source of randomness for game code; seedable for tests and --seed.
#pragma once

#include <cstdint>
#include <random>

namespace ng {

class Random {
 public:
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive], both ends reachable.
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1], both ends reachable.
  static float value();
  static void InitState(uint64_t seed);
  static std::mt19937_64& engine();
};

}  // namespace ng
