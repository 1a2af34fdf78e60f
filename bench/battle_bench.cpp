// One battle frame (with its physics step) of the real battle scene crowded
// with live enemies and shots at 1x, 2x and 4x (see crowded_battle.h).
#include <benchmark/benchmark.h>

#include "crowded_battle.h"

namespace ng::bench {
namespace {

void BM_BattleFrame(benchmark::State& state) {
  CrowdedBattle battle(static_cast<int>(state.range(0)));
  double contacts = 0;
  for (auto _ : state) {
    state.PauseTiming();
    battle.TopUp();
    state.ResumeTiming();
    battle.Frame();
    contacts += static_cast<double>(battle.contacts());
  }
  state.counters["contacts"] = contacts / static_cast<double>(state.iterations());
  state.counters["enemies"] = static_cast<double>(150 * state.range(0));
  state.counters["shots"] = static_cast<double>(350 * state.range(0));
}
BENCHMARK(BM_BattleFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ng::bench
