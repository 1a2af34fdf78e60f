// The settings file: any bytes load into usable settings, and a file that
// loads cleanly loads the same way twice.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "platform/io/game_settings.h"

namespace ng::fuzz {
namespace {

// Set in LLVMFuzzerInitialize before the first input arrives. It points at StartHarness's static
// folder, so nothing here deletes it.
ScratchFolder* scratch = nullptr;

bool SameSettings(const GameSettings& a, const GameSettings& b) {
  return a.documentKey == b.documentKey && a.leaderboardUrl == b.leaderboardUrl && a.fontPath == b.fontPath &&
         a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight;
}

}  // namespace
}  // namespace ng::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ng::fuzz::scratch = &ng::fuzz::StartHarness();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ng;
  const std::string file = *fuzz::scratch / "settings.json";
  fuzz::WriteInput(file, data, size);
  const bool clean = GameSettings::Load(file);
  // A copy, so the second Load below cannot change the values it is compared with.
  const GameSettings first = GameSettings::Current();
  // Holds for rejected input too; only the comparison below needs a clean load.
  fuzz::Require(first.windowWidth > 0 && first.windowHeight > 0, "a window of positive size");
  if (clean) {
    fuzz::Require(GameSettings::Load(file), "a clean file loads cleanly again");
    fuzz::Require(fuzz::SameSettings(GameSettings::Current(), first), "a clean file loads the same twice");
  }
  // The settings are shared by the whole process, so they are reset before the next input.
  GameSettings::Reset();
  return 0;
}
