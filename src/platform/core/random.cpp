/*
 * Draws every number from one shared 64-bit Mersenne Twister, whose fixed starting seed gives the
 * same sequence until InitState changes it.
 */
#include "platform/core/random.h"

namespace ng {
namespace {
std::mt19937_64 gEngine{20261222u};
}

std::mt19937_64& Random::engine() { return gEngine; }

void Random::InitState(uint64_t seed) { gEngine.seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(gEngine);
}

float Random::value() {
  // 2^24 + 1 equally spaced values so that 0 and 1 both occur.
  constexpr uint64_t kSteps = 1u << 24;
  std::uniform_int_distribution<uint64_t> d(0, kSteps);
  return static_cast<float>(d(gEngine)) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace ng
