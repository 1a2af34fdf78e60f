// The game's command line as a user meets it: novagates, built beside this
// test program, refuses what it cannot use with the reason and the usage,
// lists every flag in --help, and logs as loud as --log-level asks.
#include <gtest/gtest.h>

#include <string>

#include "data/stored_keys.h"
#include "platform/io/stored_settings.h"
#include "support/game_binary.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

// Runs the built game as a separate process and compares its exit code, output and stored settings
// with what each command line should give. A refusal must end with code 2, and FirstLine cuts out
// the reason, which has to stand above the usage; text without a line break comes back whole,
// since substr takes npos as a length. The help text is searched flag by flag. The last two tests
// make real headless runs in scratch folders, to see that the language reaches the settings and
// the log level holds.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLine, RefusesWhatItCannotUseAndSaysWhy) {
  // Without the game beside the test program every row below would fail in a confusing way, so
  // stop here and show the path.
  ASSERT_TRUE(FileExists(GamePath())) << GamePath();
  // An empty argument in quotes is a value that was given and is refused as such, while a flag at
  // the end of the line has no value at all: compare the --report '' row with the bare --seed row.
  const struct {
    const char* args;
    const char* says;
  } cases[] = {
      {"--bogus", "unknown flag '--bogus'"},
      {"--seed", "--seed needs a value"},
      {"--seed 12x", "--seed wants a whole number, not '12x'"},
      {"--headless --seconds 0", "--seconds wants a positive number, not '0'"},
      {"--headless --seconds inf", "--seconds wants a positive number, not 'inf'"},
      {"--headless --seconds nan", "--seconds wants a positive number, not 'nan'"},
      {"--frames-per-second nan", "--frames-per-second wants a number from 10 to 1000, not 'nan'"},
      {"--after -inf", "--after wants seconds from 0 to 3600, not '-inf'"},
      {"--headless --autoplay --gates 1-99 --report r.json", "--gates goes up to 20 in normal mode, not 99"},
      {"--data-dir ''", "--data-dir wants a folder name, not ''"},
      {"--window 540", "--window wants WxH such as 540x960, not '540'"},
      {"--window 0x960", "--window wants WxH such as 540x960, not '0x960'"},
      {"--headless --screenshot ''", "--screenshot wants a file name, not ''"},
      {"--after 3601", "--after wants seconds from 0 to 3600, not '3601'"},
      {"--mode hard", "--mode wants normal or endless, not 'hard'"},
      {"--gates 3-1", "--gates wants A-B with 1 <= A <= B, not '3-1'"},
      {"--frames-per-second 9", "--frames-per-second wants a number from 10 to 1000, not '9'"},
      {"--loadout ''", "--loadout wants a file name or all5, not ''"},
      {"--report ''", "--report wants a file name, not ''"},
      {"--shop rich", "--shop wants greedy or none, not 'rich'"},
      {"--headless --shop greedy",
       "--mode, --gates, --frames-per-second, --loadout, --shop and --report belong to --autoplay"},
      {"--log-level loud", "--log-level wants error, warning, info or debug, not 'loud'"},
      {"--log-level INFO", "--log-level wants error, warning, info or debug, not 'INFO'"},
      {"--log-level", "--log-level needs a value"},
      {"--screenshot a.png", "--screenshot runs with --headless (in the window, F12 saves one)"},
      {"--headless --screenshot a.png --autoplay --report r.json", "--screenshot and --autoplay are separate runs"},
      {"--headless --after 1", "--after belongs to --screenshot"},
      {"--headless --battle", "--battle belongs to --screenshot"},
      {"--leaderboard ftp://x", "--leaderboard wants an http:// or https:// URL, not 'ftp://x'"},
      {"--lang de", "--lang wants cns or en, not 'de'"},
      {"--lang EN", "--lang wants cns or en, not 'EN'"},
      {"--headless --lang en", "--lang belongs to the window, --screenshot and --autoplay runs"},
      {"--autoplay --report r.json", "--autoplay runs only with --headless"},
      {"--headless --autoplay", "--autoplay needs --report FILE"},
      {"--headless --gates 1-2",
       "--mode, --gates, --frames-per-second, --loadout, --shop and --report belong to --autoplay"},
      {"--headless --report r.json",
       "--mode, --gates, --frames-per-second, --loadout, --shop and --report belong to --autoplay"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const GameRun run = RunGameKeepingOutput(c.args);
    // Code 2 stands for a refused command line, apart from the 0 of a run that went well.
    EXPECT_EQ(run.code, 2);
    // The whole first line is compared, so extra words before or after the reason fail too.
    EXPECT_EQ(FirstLine(run.err), std::string("novagates: ") + c.says);
    // The leading line break demands that the usage starts a line of its own below the reason.
    EXPECT_NE(run.err.find("\nusage: novagates"), std::string::npos) << run.err;
  }
}

TEST(CommandLine, HelpListsEveryFlag) {
  const GameRun help = RunGameKeepingOutput("--help");
  EXPECT_EQ(help.code, 0);
  // Help that was asked for goes to stdout, unlike the usage that comes with a refusal, so stderr
  // must stay empty.
  EXPECT_EQ(help.err, "");
  for (const char* flag :
       {"--window WxH", "--headless", "--seconds S", "--screenshot FILE", "--after S", "--seed N", "--data-dir DIR",
        "--autoplay", "--mode M", "--gates A-B", "--frames-per-second F", "--loadout FILE|all5", "--report FILE",
        "--log-level L", "--version", "--help, -h", "--battle", "--lang L", "--scene S", "--leaderboard URL"}) {
    // Each flag must open a line after two spaces and be followed by a space. A mention inside
    // another flag's description does not count, nor does a longer word that begins the same:
    // "--seed N" is not met by "--seed NUMBER".
    EXPECT_NE(help.out.find("\n  " + std::string(flag) + " "), std::string::npos) << flag << "\n" << help.out;
  }
  // The short form must print the very same text, so the list need not be searched twice.
  EXPECT_EQ(RunGameKeepingOutput("-h").out, help.out);
}

TEST(CommandLine, LangIsStoredBeforeTheBattleSceneStarts) {
  for (const char* language : {"en", "cns"}) {
    SCOPED_TRACE(language);
    // A new folder for each language, so the second run cannot pass on what the first one stored.
    TempFolder dir;
    // The run has to end with code 0 before its settings are opened here, so the file is read as
    // the finished game left it.
    ASSERT_EQ(RunGame("--headless --screenshot " + Quoted(dir / "shot.png") + " --lang " + language + " --data-dir " +
                      Quoted(dir / "data")),
              0);
    ASSERT_TRUE(StoredSettings::Open(dir / "data/settings.sqlite"));
    EXPECT_EQ(StoredSettings::GetString(StoredKeys::kLanguage), language);
    // Close before this round's folder is removed and before the next round opens its own
    // database.
    StoredSettings::Close();
  }
}

TEST(CommandLine, LogLevelHoldsForTheWholeRun) {
  ASSERT_TRUE(FileExists(GamePath())) << GamePath();
  // Both kinds of run appear with and without a level, because a scene that sets the log as it
  // opens could undo the flag.
  const struct {
    bool screenshot;    // the battle drawn once, else the start scene run for a second
    const char* level;  // the --log-level flag, if any
    const char* said;   // on stderr; null: no info line at all
  } cases[] = {
      // The battle starts as the start screen leaves it: the log off.
      {true, "", nullptr},
      {true, "--log-level warning", nullptr},
      {true, "--log-level info", "[info] data root is : "},
      {true, "--log-level debug", "[info] data root is : "},
      // The plain run opens the start screen: the log off unless a level is asked for.
      {false, "", nullptr},
      {false, "--log-level info", "[info] SoundManager: menu music"},
      {false, "--log-level error", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.screenshot ? "screenshot " : "start scene ") + c.level);
    // Each run gets its own folder, so nothing stored by an earlier row bears on the log.
    TempFolder dir;
    const std::string run =
        c.screenshot ? "--screenshot " + Quoted(dir / "shot.png") + " --scene battle" : "--seconds 1";
    const GameRun game =
        RunGameKeepingOutput("--headless " + run + " " + c.level + " --data-dir " + Quoted(dir / "data"));
    EXPECT_EQ(game.code, 0) << game.err;
    // A quiet row looks for the [info] mark alone; warnings or errors on stderr do not fail it.
    if (c.said)
      EXPECT_NE(game.err.find(c.said), std::string::npos) << game.err;
    else
      EXPECT_EQ(game.err.find("[info]"), std::string::npos) << game.err;
  }
}

}  // namespace
}  // namespace ng::test
