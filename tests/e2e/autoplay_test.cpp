// The game run whole by its bot: novagates, built beside this test program,
// plays gates 1 and 2 headless in a fresh data folder and reports.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "data/config_json.h"
#include "data/document_check.h"
#include "platform/io/files.h"
#include "platform/io/json.h"
#include "support/game_binary.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// Runs the game with `arguments`, keeping what the game said on stderr in `said`.
int RunGameKeepingStderr(const std::string& arguments, std::string& said) {
  GameRun run = RunGameKeepingOutput(arguments);
  said = std::move(run.err);
  return run.code;
}

// The game data record the game saved in `dir`.
EnemyConfig SavedGameData(const TempFolder& dir) {
  ConfigManager root = ParseConfig<ConfigManager>(DocumentPlainText(ReadFile(dir / "KestrelConfig.json").value_or("")));
  EnemyConfig* record = root.SearchByID(1);
  return record ? *record : EnemyConfig{};
}

const char* const kKinds[] = {"ShortLazer", "Swirling", "Rocket",  "Ray",     "FollowLazer",
                              "LightLink",  "CoinCollection", "SpeedUp", "Suriken", "SnowSlow"};

// Plays gates 1-2 with `seed` in a fresh folder; the report, or null on failure.
Json Play(const TempFolder& dir, int seed) {
  const std::string report = dir / "report.json";
  const int code = RunGame("--headless --autoplay --mode normal --gates 1-2 --seed " + std::to_string(seed) +
                           " --frames-per-second 30 --data-dir " + Quoted(dir.path()) + " --report " + Quoted(report));
  EXPECT_EQ(code, 0);
  auto text = ReadFile(report);
  if (!text) return Json();
  return ParseJson(*text);
}

TEST(Autoplay, PlaysGatesOneAndTwoWithASoundRepeatableReport) {
  ASSERT_TRUE(FileExists(GamePath())) << GamePath();
  TempFolder first, second;
  Json a = Play(first, 11);
  ASSERT_TRUE(a.is_object());

  EXPECT_EQ(a["mode"], "normal");
  const Json& played = a["played"];
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played[0]["gate"], 1);
  int wins = 0;
  for (const Json& g : played) {
    SCOPED_TRACE(g.dump());
    EXPECT_GT(g["enemiesSent"].get<int>(), 0);
    EXPECT_LE(g["kills"].get<int>() + g["escapes"].get<int>(), g["enemiesSent"].get<int>());
    EXPECT_GT(g["gameSeconds"].get<double>(), 3.0);
    EXPECT_LE(g["attempt"].get<int>(), 4);
    if (g["result"] == "won") {
      ++wins;
      EXPECT_EQ(g["escapes"], 0);  // one escape and the gate can no longer be won
      EXPECT_GE(g["coinsEarned"].get<int>(), 200 * g["gate"].get<int>());
    } else {
      EXPECT_EQ(g["result"], "lost");
    }
  }
  // The run ends when gate 2 is won or a gate was lost four times.
  const Json& last = played.back();
  EXPECT_TRUE((last["gate"] == 2 && last["result"] == "won") || last["attempt"] == 4) << last.dump();
  EXPECT_EQ(a["outcome"] == "completed", last["result"] == "won");

  // A win pays coins, so both copies of the balance were written.
  ASSERT_GT(wins, 0);
  EXPECT_EQ(a["coins"]["document"], a["coins"]["collectedStars"]);
  EXPECT_GT(a["bestScores"]["BEST_SCORE"].get<int>(), 0);
  // A fresh player fights with the craft's own guns only.
  EXPECT_EQ(a["loadout"], "saved");
  const Json& weapons = a["weapons"];
  ASSERT_EQ(weapons.size(), 11u) << weapons.dump();
  for (const char* kind : kKinds) {
    SCOPED_TRACE(kind);
    EXPECT_EQ(weapons[kind]["shots"], 0);
    EXPECT_EQ(weapons[kind]["damage"], 0);
  }
  EXPECT_GT(weapons["craft guns"]["shots"].get<int>(), 0);
  EXPECT_GT(weapons["craft guns"]["damage"].get<int>(), 0);
  EXPECT_GT(a["frames"]["count"].get<int>(), 0);
  EXPECT_GE(a["frames"]["cpuMillisecondsMax"].get<double>(), a["frames"]["cpuMillisecondsP99"].get<double>());

  // The same seed and data play the same game.
  Json b = Play(second, 11);
  a.erase("frames");
  b.erase("frames");
  EXPECT_EQ(a, b);
}

TEST(Autoplay, RefusesBadFlagsWithUsage) {
  ASSERT_TRUE(FileExists(GamePath())) << GamePath();
  for (const char* args :
       {"--headless --autoplay --gates 3-1 --report r.json", "--headless --autoplay --mode hard --report r.json",
        "--headless --autoplay", "--autoplay --report r.json", "--gates 1-2",
        "--headless --autoplay --frames-per-second 2 --report r.json", "--bogus", "--headless --loadout all5",
        "--headless --autoplay --report r.json --loadout"}) {
    SCOPED_TRACE(args);
    EXPECT_EQ(RunGame(args), 2);
  }
}

TEST(Autoplay, EndlessStaysLockedUntilGateTenIsWon) {
  TempFolder dir;
  EXPECT_EQ(RunGame("--headless --autoplay --mode endless --gates 1-2 --data-dir " + Quoted(dir.path()) + " --report " +
                    Quoted(dir / "report.json")),
            1);
  EXPECT_FALSE(FileExists(dir / "report.json"));
}

TEST(Autoplay, ALoadoutThatCannotBeUsedStopsTheRunAndSaysWhy) {
  ASSERT_TRUE(FileExists(GamePath())) << GamePath();
  TempFolder dir;
  const std::string run = "--headless --autoplay --data-dir " + Quoted(dir.path()) + " --report " +
                          Quoted(dir / "report.json") + " --loadout ";
  struct Case {
    const char* file;
    const char* contents;  // none: the file is missing
    const char* says;
  };
  const Case cases[] = {
      {"missing.json", nullptr, "No such file"},
      {"cut.json", "{\"ConfigList\": [{\"ID\": 1,", "neither cipher text nor JSON"},
      {"short.json",
       "{\"ConfigList\": [{\"ID\": 1, \"NickName\": \"ShortLazer\", \"weaponType\": 0, \"flag\": [1, 2], "
       "\"leveList\": [1], \"postion\": [], \"scale\": []}]}",
       "leveList: has 1 entries but flag has 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    if (c.contents) {
      ASSERT_TRUE(WriteFileAtomic(dir / c.file, c.contents));
    }
    std::string said;
    EXPECT_EQ(RunGameKeepingStderr(run + Quoted(dir / c.file), said), 1);
    EXPECT_NE(said.find("--loadout"), std::string::npos) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
    EXPECT_FALSE(FileExists(dir / "report.json"));
    EXPECT_FALSE(FileExists(dir / "PlayerWeaponDataBase.json")) << "the player's items stay as they were";
  }
}

// Gate 1 played with `loadout` in `dir`; the report, or null when the run failed.
Json PlayGateOneWith(const TempFolder& dir, const std::string& loadout) {
  const std::string report = dir / "report.json";
  std::string said;
  const int code = RunGameKeepingStderr("--headless --autoplay --gates 1-1 --seed 5 --frames-per-second 30 --loadout " +
                               Quoted(loadout) + " --data-dir " + Quoted(dir.path()) + " --report " + Quoted(report),
                           said);
  EXPECT_EQ(code, 0) << said;
  auto text = ReadFile(report);
  return text ? ParseJson(*text) : Json();
}

long long Shots(const Json& report, const char* kind) { return report["weapons"][kind]["shots"].get<long long>(); }
long long Damage(const Json& report, const char* kind) { return report["weapons"][kind]["damage"].get<long long>(); }

TEST(Autoplay, AFullLoadoutFightsGateOneWithEveryWeapon) {
  ASSERT_TRUE(FileExists(GamePath())) << GamePath();
  TempFolder dir;
  const Json r = PlayGateOneWith(dir, "all5");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["loadout"], "all5");
  EXPECT_EQ(r["outcome"], "completed");
  SCOPED_TRACE(r["weapons"].dump());
  // Every shooter fires. The light link is left out: its arc reaches √15
  // units, and ten level-5 weapons bring every enemy of gate 1 down long
  // before one comes that near.
  for (const char* kind : {"ShortLazer", "Swirling", "Rocket", "Ray", "FollowLazer", "Suriken", "SnowSlow"}) {
    EXPECT_GT(Shots(r, kind), 0) << kind;
  }
  // Those that reach the top of the screen get their hits in first. (Snow
  // only slows what is on screen; the swirl and the shuriken fly short and
  // find nothing left: the next test gives them a gate of their own.)
  for (const char* kind : {"ShortLazer", "Rocket", "Ray", "FollowLazer"}) {
    EXPECT_GT(Damage(r, kind), 0) << kind;
  }
  for (const char* kind : {"CoinCollection", "SpeedUp", "SnowSlow"}) {
    EXPECT_EQ(Damage(r, kind), 0) << kind;
  }
  // Ten weapons need ten slots, as if the player had bought them.
  EXPECT_EQ(SavedGameData(dir).weaponLimt, 10);
}

TEST(Autoplay, ALoadoutFileMountsItsWeaponsAndTheyFight) {
  ASSERT_TRUE(FileExists(GamePath())) << GamePath();
  TempFolder dir;
  // The shipped document with a level-1 swirl and a level-5 shuriken beside the craft's centre line
  // (a level-5 swirl takes the level's damage and leaves the shuriken nothing at gate 1).
  Json items = ParseJson(
      ReadFile(std::string(NOVAGATES_SOURCE_DIR) + "/assets/StreamingAssets/PlayerWeaponDataBase.json").value_or("{}"));
  struct Mounted {
    int kind;  // WeaponType value
    int level;
    double x;  // local
  };
  for (const auto& [kind, level, x] : {Mounted{1, 1, -0.3}, Mounted{8, 5, 0.3}}) {
    Json& record = items["ConfigList"][static_cast<size_t>(kind)];
    record["flag"] = {1};
    record["leveList"] = {level};
    record["postion"] = Json::array({{{"x", x}, {"y", 0.0}, {"z", 6.0}}});
    record["scale"] = Json::array({{{"x", 0.19}, {"y", 0.2}, {"z", 0.04}}});
  }
  ASSERT_TRUE(WriteFileAtomic(dir / "two.json", items.dump()));

  const Json r = PlayGateOneWith(dir, dir / "two.json");
  ASSERT_TRUE(r.is_object());
  EXPECT_EQ(r["outcome"], "completed");
  SCOPED_TRACE(r["weapons"].dump());
  EXPECT_GT(Damage(r, "Swirling"), 0);
  EXPECT_GT(Damage(r, "Suriken"), 0);
  EXPECT_EQ(Shots(r, "Rocket"), 0) << "only what the file holds is mounted";
  // Two weapons fit a new player's four slots: the limit stays.
  EXPECT_EQ(SavedGameData(dir).weaponLimt, 4);
}

}  // namespace
}  // namespace ng::test
