// Cost of a crash-safe document save (with and without fsync), of one
// committed stored-settings write and of one read (the game reads some keys
// at every sound).
#include <benchmark/benchmark.h>

#include "scratch_folder.h"
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/io/files.h"
#include "platform/io/stored_settings.h"

namespace ng {
namespace {


// Each benchmark works in its own scratch folder and reports a failed write or open through
// SkipWithError. The stored settings are reached through static calls, so those benchmarks open
// the store before their loop and close it after, while the folder object still exists.
void BM_WriteFileAtomic4K(benchmark::State& state) {
  const bool durable = state.range(0) != 0;
  ScratchFolder dir;
  const std::string path = dir.path() + "/KestrelConfig.json";
  std::string text;
  while (text.size() < 4096) text += R"({"ID":1,"curLevelGate":3,"curCoin":1200},)";
  // The 41-byte record is appended 100 times, reaching 4100 bytes; the cut to 4096 leaves the last
  // record incomplete, as only the size matters here.
  text.resize(4096);
  for (auto _ : state)
    if (!WriteFileAtomic(path, text, durable)) state.SkipWithError("write failed");
  state.SetLabel(durable ? "durable" : "not durable");
}
BENCHMARK(BM_WriteFileAtomic4K)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_StoredSettingsSetInt(benchmark::State& state) {
  ScratchFolder dir;
  if (!StoredSettings::Open(dir.path() + "/settings.sqlite")) state.SkipWithError("open failed");
  // Incremented before each write, so every write stores a new value, starting at 1.
  int value = 0;
  for (auto _ : state)
    if (!StoredSettings::SetInt("collectedStars", ++value)) state.SkipWithError("write failed");
  StoredSettings::Close();
}
BENCHMARK(BM_StoredSettingsSetInt)->Unit(benchmark::kMicrosecond);

void BM_StoredSettingsGetString(benchmark::State& state) {
  ScratchFolder dir;
  if (!StoredSettings::Open(dir.path() + "/settings.sqlite")) state.SkipWithError("open failed");
  // Stored before timing starts, so the loop reads a key that has been written.
  StoredSettings::SetString("Sound", "on");
  for (auto _ : state) benchmark::DoNotOptimize(StoredSettings::GetString("Sound"));
  StoredSettings::Close();
}
BENCHMARK(BM_StoredSettingsGetString)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ng
