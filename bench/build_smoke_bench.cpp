#include <numeric>
#include <vector>

#include <benchmark/benchmark.h>

// Proves the benchmark build links and runs.
static void BM_BuildSmoke(benchmark::State& state) {
  std::vector<int> values(1024, 1);
  for (auto _ : state) {
    benchmark::DoNotOptimize(std::accumulate(values.begin(), values.end(), 0));
  }
}
BENCHMARK(BM_BuildSmoke);
