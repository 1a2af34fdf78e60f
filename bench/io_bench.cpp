// Cost of a crash-safe document save (with and without fsync) and of one
// committed stored-settings write.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/io/files.h"
#include "platform/io/stored_settings.h"

namespace ng {
namespace {

// A scratch folder under $TMPDIR (or /tmp), removed afterwards.
class Scratch {
 public:
  Scratch() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/novagates-bench-XXXXXX";
    path_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~Scratch() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

void BM_WriteFileAtomic4K(benchmark::State& state) {
  const bool durable = state.range(0) != 0;
  Scratch dir;
  const std::string path = dir.path() + "/KestrelConfig.json";
  std::string text;
  while (text.size() < 4096) text += R"({"ID":1,"curLevelGate":3,"curCoin":1200},)";
  text.resize(4096);
  for (auto _ : state)
    if (!WriteFileAtomic(path, text, durable)) state.SkipWithError("write failed");
  state.SetLabel(durable ? "durable" : "not durable");
}
BENCHMARK(BM_WriteFileAtomic4K)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_StoredSettingsSetInt(benchmark::State& state) {
  Scratch dir;
  if (!StoredSettings::Open(dir.path() + "/settings.sqlite")) state.SkipWithError("open failed");
  int value = 0;
  for (auto _ : state)
    if (!StoredSettings::SetInt("collectedStars", ++value)) state.SkipWithError("write failed");
  StoredSettings::Close();
}
BENCHMARK(BM_StoredSettingsSetInt)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ng
