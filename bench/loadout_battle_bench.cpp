// The heaviest battle the game can produce: gate 20, twelve level-5 weapons
// mounted (every kind, two extra short lasers), the craft's guns at power 4
// and 150 enemies on screen that never die. Reports the mean frame time and,
// from every timed frame, the 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "combat/combat_tally.h"
#include "crowded_battle.h"

namespace ng::bench {
namespace {

void BM_FullLoadoutFrame(benchmark::State& state) {
  CrowdedBattle battle(1, MountTwelveWeapons);
  CombatTally::Reset();
  std::vector<double> frames;
  for (auto _ : state) {
    state.PauseTiming();
    battle.TopUp();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    battle.Frame();
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["p99_us"] = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
  // Shows that the weapons were firing, not idle.
  int64_t weaponShots = 0;
  for (int kind = 0; kind < CombatTally::kKinds; ++kind) weaponShots += CombatTally::ShotsBy(kind);
  state.counters["weapon_shots_per_frame"] = static_cast<double>(weaponShots) / static_cast<double>(frames.size());
  state.counters["weapons"] = 12;
  state.counters["enemies"] = 150;
}
BENCHMARK(BM_FullLoadoutFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ng::bench
