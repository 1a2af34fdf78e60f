// The game run whole by its bot: novagates, built beside this test program,
// plays gates 1 and 2 headless in a fresh data folder and reports.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/io/files.h"
#include "platform/io/json.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

std::string GamePath() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "novagates"; }

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Runs the game with `arguments`; returns its exit code (stderr is dropped).
int RunGame(const std::string& arguments) {
  const int status = std::system((Quoted(GamePath()) + " " + arguments + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
        "--headless --autoplay --frames-per-second 2 --report r.json", "--bogus"}) {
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

}  // namespace
}  // namespace ng::test
