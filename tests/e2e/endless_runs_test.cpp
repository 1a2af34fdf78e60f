// Endless runs chain drawn gates for as long as the craft holds out: with a
// strong build a long run must go on gate after gate and end by its plan or
// by the fourth escape, never stall. Each session here plays far longer in
// total than the bot's per-battle limit of 900 s of game time.
#include <gtest/gtest.h>

#include <string>

#include "data/stored_keys.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "platform/io/stored_settings.h"
#include "support/game_binary.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// Eight Mortar Seekers (FollowLazer) at level 5 across the craft frame.
std::string EightFollowLazers() {
  Json items = ParseJson(ReadFile(std::string(NOVAGATES_SOURCE_DIR) +
                                  "/assets/StreamingAssets/PlayerWeaponDataBase.json")
                             .value_or("{}"));
  for (Json& record : items["ConfigList"]) {
    if (record["weaponType"] != 4) continue;
    for (int i = 0; i < 8; ++i) {
      record["flag"].push_back(i + 1);
      record["leveList"].push_back(5);
      record["postion"].push_back({{"x", -3.0 + 0.85 * i}, {"y", 0.5}, {"z", 6}});
      record["scale"].push_back({{"x", 1}, {"y", 1}, {"z", 1}});
    }
  }
  return DumpJson(items);
}

class EndlessRuns : public ::testing::TestWithParam<int> {};

TEST_P(EndlessRuns, AStrongBuildChainsSeventeenDrawnGatesWithoutAStall) {
  TempFolder dir;
  const std::string data = dir / "data";
  ASSERT_TRUE(CreateDirectories(data));
  // Endless opens once gate 10 has been won.
  ASSERT_TRUE(StoredSettings::Open(data + "/settings.sqlite"));
  StoredSettings::SetInt(StoredKeys::kUnlock, 1);
  StoredSettings::Close();
  ASSERT_TRUE(WriteFileAtomic(dir / "loadout.json", EightFollowLazers()));

  const std::string report = dir / "report.json";
  const GameRun run = RunGameKeepingOutput("--headless --autoplay --mode endless --gates 1-17 --frames-per-second 20 --seed " +
                                           std::to_string(GetParam()) + " --loadout " + Quoted(dir / "loadout.json") +
                                           " --data-dir " + Quoted(data) + " --report " + Quoted(report));
  EXPECT_EQ(run.code, 0) << run.err;
  const Json r = ParseJson(ReadFile(report).value_or("{}"));
  const std::string outcome = r.value("outcome", "");
  EXPECT_TRUE(outcome == "completed" || outcome.starts_with("gave up")) << outcome;
  double seconds = 0;
  int cleared = 0;
  for (const Json& gate : r["played"]) {
    seconds += gate["gameSeconds"].get<double>();
    if (gate["result"] != "lost") ++cleared;
  }
  EXPECT_GE(cleared, 8) << "too short a session to show a stall";
  EXPECT_GT(seconds, 600);
}

INSTANTIATE_TEST_SUITE_P(Seeds, EndlessRuns, ::testing::Range(1, 11));

}  // namespace
}  // namespace ng::test
