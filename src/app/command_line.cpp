/*
 * Turns the program's arguments into a CommandLine, or prints one message to stderr and yields
 * nothing. One table of flags drives the parsing, the "wants" messages and the help lines, so
 * those stay in step when a row is added; the synopsis at the top of the usage text is written by
 * hand. Arguments are read left to right, each by its row's reader, and the rules between flags
 * are checked only after the last one. Those rules look at the set of flags given as well as at
 * the values, because a value equal to its default does not show whether its flag was typed.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/game_constants.h"

namespace ng::app {
namespace {

// A whole or finite number and nothing else: "nan" and "inf" would pass
// every range check and hang or fake a run.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  // from_chars takes no leading blank or plus sign and does not depend on the locale.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if constexpr (std::is_floating_point_v<T>)
    if (!std::isfinite(out)) return false;
  // The whole text must be used up: "12x" reads as 12 without an error, but end stops at the x, so
  // it is refused. Empty text and a number too large for T are refused through ec.
  return ec == std::errc{} && end == text.data() + text.size();
}

// "WxH" with both sides from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  // "540x960" splits at index 3 into "540" and "960". A second x stays in the right half, where
  // ParseNumber refuses it.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= 1 &&
         height >= 1 && width <= 16384 && height <= 16384;
}

// "A-B" with 1 <= A <= B.
bool ParseGates(const std::string& text, int& first, int& last) {
  // The first dash splits, so "2-5" gives 2 and 5, while "-1-3" leaves nothing before the dash and
  // is refused.
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  return ParseNumber(text.substr(0, dash), first) && ParseNumber(text.substr(dash + 1), last) && first >= 1 &&
         first <= last;
}

// One row of the flag table. The reader is a plain function pointer, so the lambdas in the table
// cannot capture anything and work only on the CommandLine they are handed.
struct Flag {
  const char* name;
  const char* alias;      // another spelling, or null
  const char* valueName;  // null: a switch that takes no value
  // May be null only where the reader cannot fail, as with the switches, because a refusal prints
  // it with %s.
  const char* wants;      // what a refused value should have been
  const char* help;       // lines after the first start in the help column
  // Reads the flag's value (empty for a switch) into the command line; false refuses it.
  bool (*read)(const std::string& value, CommandLine& cl);
};

// The help text lists the flags in this order. A reader may store a value before checking it,
// since ParseCommandLine drops the whole CommandLine on a refusal. The switches return the result
// of their assignment, which is true.
const Flag kFlags[] = {
    {"--window", nullptr, "WxH", "WxH such as 540x960",
     "window size in points (default 540x960); with --screenshot, the picture in pixels",
     [](const std::string& v, CommandLine& cl) { return ParseSize(v, cl.windowWidth, cl.windowHeight); }},
    {"--headless", nullptr, nullptr, nullptr, "run without a window",
     [](const std::string&, CommandLine& cl) { return cl.headless = true; }},
    {"--seconds", nullptr, "S", "a positive number",
     "--headless alone: run the first scene for S seconds of game time (default 5)",
     [](const std::string& v, CommandLine& cl) { return ParseNumber(v, cl.seconds) && cl.seconds > 0; }},
    {"--screenshot", nullptr, "FILE", "a file name", "draw the first scene without a display and save it as PNG",
     [](const std::string& v, CommandLine& cl) {
       // An empty name must be refused: FlagsFitTogether takes an empty path to mean that no
       // screenshot was asked for.
       cl.screenshotPath = v;
       return !v.empty();
     }},
    {"--after", nullptr, "S", "seconds from 0 to 3600",
     "with --screenshot: after S seconds of game time (default 0: the first frame)",
     [](const std::string& v, CommandLine& cl) {
       return ParseNumber(v, cl.screenshotAfter) && cl.screenshotAfter >= 0 && cl.screenshotAfter <= 3600;
     }},
    {"--scene", nullptr, "S", "start or battle",
     "start (default): open on the start screen; battle: straight into the battle scene's hangar",
     [](const std::string& v, CommandLine& cl) {
       if (v != "start" && v != "battle") return false;
       cl.firstScene = v == "start" ? kStartSceneIndex : kBattleSceneIndex;
       return true;
     }},
    {"--battle", nullptr, nullptr, nullptr,
     "with --screenshot: tap the hangar's play button and draw the battle (implies --scene battle)",
     [](const std::string&, CommandLine& cl) { return cl.battle = true; }},
    {"--lang", nullptr, "L", "cns or en", "language of the labels: cns or en (default: as stored, first cns)",
     [](const std::string& v, CommandLine& cl) {
       // The accepted words are the stored values themselves, so StoreChosenLanguage can write the
       // text unchanged.
       cl.language = v;
       return v == StoredKeys::kChinese || v == StoredKeys::kEnglish;
     }},
    {"--leaderboard", nullptr, "URL", "an http:// or https:// URL",
     "base URL of the leaderboard server (default: NOVAGATES_LEADERBOARD_URL, else the settings file)",
     [](const std::string& v, CommandLine& cl) {
       cl.leaderboardUrl = v;
       return v.starts_with("http://") || v.starts_with("https://");
     }},
    {"--seed", nullptr, "N", "a whole number", "seed of the random source (default 1)",
     [](const std::string& v, CommandLine& cl) { return ParseNumber(v, cl.seed); }},
    {"--data-dir", nullptr, "DIR", "a folder name", "writable data folder (default $XDG_DATA_HOME/novagates)",
     [](const std::string& v, CommandLine& cl) {
       // PrepareGameRun reads an empty dataDir as "not given", so an empty name cannot be let
       // through.
       cl.dataDir = v;
       return !v.empty();
     }},
    {"--autoplay", nullptr, nullptr, nullptr, "let the bot play the battle scene and write a report",
     [](const std::string&, CommandLine& cl) { return cl.autoplay = true; }},
    {"--mode", nullptr, "M", "normal or endless", "normal (default) or endless (unlocked by winning gate 10)",
     [](const std::string& v, CommandLine& cl) {
       if (v == "normal")
         cl.mode = GameType::Normal;
       else if (v == "endless")
         cl.mode = GameType::Endless;
       else
         return false;
       return true;
     }},
    {"--gates", nullptr, "A-B", "A-B with 1 <= A <= B",
     "normal: play gates A to B; endless: clear B-A+1 drawn gates (default 1-1)",
     [](const std::string& v, CommandLine& cl) { return ParseGates(v, cl.firstGate, cl.lastGate); }},
    // Below 10 a frame would pass the engine's frame time cap and game time would lag.
    {"--frames-per-second", nullptr, "F", "a number from 10 to 1000",
     "simulated frames per second of game time (default 60)",
     [](const std::string& v, CommandLine& cl) {
       return ParseNumber(v, cl.framesPerSecond) && cl.framesPerSecond >= 10 && cl.framesPerSecond <= 1000;
     }},
    {"--loadout", nullptr, "FILE|all5", "a file name or all5",
     "FILE: start with the weapon-item document FILE on the craft (it replaces the player's)\n"
     "all5: start with one weapon of each of the ten kinds at level 5",
     [](const std::string& v, CommandLine& cl) {
       // The text is kept as typed; all5 is not told apart from a file name here.
       cl.loadout = v;
       return !v.empty();
     }},
    {"--shop", nullptr, "greedy|none", "greedy or none",
     "greedy: between gates the bot shops in the hangar with its fingers (see the README);\n"
     "none (default): it goes straight on from the result panel",
     [](const std::string& v, CommandLine& cl) {
       if (v != "greedy" && v != "none") return false;
       cl.shop = v == "greedy";
       return true;
     }},
    {"--report", nullptr, "FILE", "a file name", "where the autoplay report (JSON) goes",
     [](const std::string& v, CommandLine& cl) {
       // An empty path would look like a missing --report to FlagsFitTogether.
       cl.reportPath = v;
       return !v.empty();
     }},
    {"--log-level", nullptr, "L", "error, warning, info or debug",
     "error, warning, info or debug: the least severe log lines shown, for the whole run\n"
     "(default: info until the game starts; then warnings and errors go to novagates.log in the data folder)",
     [](const std::string& v, CommandLine& cl) { return (cl.logLevel = LogLevelNamed(v)).has_value(); }},
    {"--version", nullptr, nullptr, nullptr, "print the version",
     [](const std::string&, CommandLine& cl) { return cl.version = true; }},
    {"--help", "-h", nullptr, nullptr, "print this text",
     [](const std::string&, CommandLine& cl) { return cl.help = true; }},
};

// Matches the whole argument, so "--seed=5" is unknown; the value has to be an argument of its
// own. The pointer returned leads into the static table and stays valid for the whole run.
const Flag* FindFlag(std::string_view arg) {
  for (const Flag& f : kFlags)
    if (arg == f.name || (f.alias && arg == f.alias)) return &f;
  return nullptr;
}

// Width of the left column in characters. "  --window WxH" has 14, so it gets 3 spaces; "
// --frames-per-second F" has 23, so it gets 2 and its help starts further right.
constexpr size_t kHelpColumn = 17;

std::string BuildUsage() {
  std::string text =
      "usage: novagates [--scene S] [--window WxH] [--lang L] [--leaderboard URL] [--seed N] [--data-dir DIR]\n"
      "                 [--log-level L] [--version] [--help]\n"
      "       novagates --headless [--scene S] [--seconds S] [--seed N] [--data-dir DIR]\n"
      "       novagates --headless --screenshot FILE [--scene S] [--after S] [--battle] [--lang L] [--window WxH]\n"
      "                 [--seed N] [--data-dir DIR]\n"
      "       novagates --headless --autoplay --mode normal|endless --gates A-B --seed N [--lang L]\n"
      "                 [--data-dir DIR] [--frames-per-second F] [--loadout FILE|all5] [--shop greedy|none]\n"
      "                 --report FILE\n"
      "  (no --headless) open the window and play\n";
  for (const Flag& f : kFlags) {
    std::string left = std::string("  ") + f.name;
    if (f.alias) left += std::string(", ") + f.alias;
    if (f.valueName) left += std::string(" ") + f.valueName;
    // Help starts in one column; a longer flag keeps two spaces before it.
    left += left.size() < kHelpColumn ? std::string(kHelpColumn - left.size(), ' ') : "  ";
    text += left;
    // Copied character by character so that each line break inside a help text is followed by the
    // indent of the help column.
    for (const char* c = f.help; *c; ++c) {
      text += *c;
      if (*c == '\n') text += std::string(kHelpColumn, ' ');
    }
    text += "\n";
  }
  return text;
}

// Returns false every time, so that a broken rule can be reported and refused in one return
// statement. The message must bring its own line break, as fputs adds none.
bool Refuse(const char* message) {
  std::fputs(message, stderr);
  return false;
}

// The rules between flags; false after printing the one broken.
bool FlagsFitTogether(const CommandLine& cl, const std::set<std::string_view>& given) {
  if (!cl.screenshotPath.empty()) {
    if (!cl.headless) return Refuse("novagates: --screenshot runs with --headless (in the window, F12 saves one)\n");
    if (cl.autoplay) return Refuse("novagates: --screenshot and --autoplay are separate runs\n");
  } else {
    // Looks at the flags given, not at screenshotAfter: "--after 0" equals the default and would
    // otherwise go unnoticed.
    for (std::string_view flag : {"--after", "--battle"})
      if (given.count(flag)) {
        // A string_view does not promise a closing zero, which %s needs, hence the copy into a
        // string.
        std::fprintf(stderr, "novagates: %s belongs to --screenshot\n", std::string(flag).c_str());
        return false;
      }
  }
  if (given.count("--scene") && cl.autoplay)
    return Refuse("novagates: --scene belongs to the window, --screenshot and plain headless runs\n");
  // Only a typed "--scene start" clashes. With --battle alone firstScene may still name the start
  // screen, and FirstScene overrides it.
  if (given.count("--scene") && cl.battle && cl.firstScene != kBattleSceneIndex)
    return Refuse("novagates: --battle starts in the battle scene, not --scene start\n");
  if (given.count("--lang") && cl.headless && cl.screenshotPath.empty() && !cl.autoplay)
    return Refuse("novagates: --lang belongs to the window, --screenshot and --autoplay runs\n");
  if (cl.autoplay) {
    if (!cl.headless) return Refuse("novagates: --autoplay runs only with --headless\n");
    if (cl.reportPath.empty()) return Refuse("novagates: --autoplay needs --report FILE\n");
    // Endless counts drawn gates, any number of them; Normal names real ones.
    if (cl.mode == GameType::Normal && cl.lastGate > kLevelGates) {
      // Testing lastGate is enough, since ParseGates refuses a range whose first gate is above its
      // last.
      std::fprintf(stderr, "novagates: --gates goes up to %d in normal mode, not %d\n", kLevelGates, cl.lastGate);
      return false;
    }
  } else {
    // Each of these has a default or an empty value outside autoplay, so only the set shows that
    // one was typed. The message names all six, whichever was found.
    for (std::string_view flag : {"--mode", "--gates", "--frames-per-second", "--loadout", "--shop", "--report"})
      if (given.count(flag))
        return Refuse(
            "novagates: --mode, --gates, --frames-per-second, --loadout, --shop and --report belong to "
            "--autoplay\n");
  }
  return true;
}

}  // namespace

const char* Usage() {
  // Built on the first call and kept in a static, so the returned pointer stays valid after the
  // function ends.
  static const std::string text = BuildUsage();
  return text.c_str();
}

// The arguments must come without the program's name, because the first one is looked up as a flag
// like the others. A flag given twice is read twice, and the later value wins.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  std::set<std::string_view> given;
  for (size_t i = 0; i < args.size(); ++i) {
    const Flag* flag = FindFlag(args[i]);
    if (!flag) {
      std::fprintf(stderr, "novagates: unknown flag '%s'\n", args[i].c_str());
      return std::nullopt;
    }
    // Switches get this empty text; the pointer lets both cases share one call of the reader
    // without copying the value.
    static const std::string kNoValue;
    const std::string* value = &kNoValue;
    if (flag->valueName) {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "novagates: %s needs a value\n", flag->name);
        return std::nullopt;
      }
      // Steps over the value so that the loop does not look it up as a flag. Whatever follows is
      // taken, even if it starts with dashes: "--report --seed" names a file "--seed".
      value = &args[++i];
    }
    if (!flag->read(*value, cl)) {
      std::fprintf(stderr, "novagates: %s wants %s, not '%s'\n", flag->name, flag->wants, value->c_str());
      return std::nullopt;
    }
    // Records the table's name, not the typed text, so "-h" counts as "--help". The set holds
    // views, and these point at literals that outlive it.
    given.insert(flag->name);
  }
  // Help and version skip the rules between flags, so "--help --battle" still works. An unknown
  // flag or a refused value has already ended the parse by now, wherever it stood.
  if (cl.help || cl.version) return cl;
  if (!FlagsFitTogether(cl, given)) return std::nullopt;
  return cl;
}

}  // namespace ng::app
