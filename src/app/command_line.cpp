#include "app/command_line.h"

#include <charconv>
#include <cstdio>

namespace ng::app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

// "A-B" with 1 <= A <= B.
bool ParseGates(const std::string& text, int& first, int& last) {
  const size_t dash = text.find('-');
  if (dash == std::string::npos) return false;
  return ParseNumber(text.substr(0, dash), first) && ParseNumber(text.substr(dash + 1), last) && first >= 1 &&
         first <= last;
}

}  // namespace

const char* Usage() {
  return "usage: novagates [--headless] [--seconds S] [--seed N] [--data-dir DIR] [--version] [--help]\n"
         "       novagates --headless --autoplay --mode normal|endless --gates A-B --seed N\n"
         "                 [--data-dir DIR] [--frames-per-second F] --report FILE\n"
         "  --headless     run without a window (the only mode until the window backend lands)\n"
         "  --seconds S    without --autoplay: run the engine demo scene for S seconds of game time (default 5)\n"
         "  --seed N       seed of the random source (default 1)\n"
         "  --data-dir DIR writable data folder (default $XDG_DATA_HOME/novagates)\n"
         "  --autoplay     let the bot play the battle scene and write a report\n"
         "  --mode M       normal (default) or endless (unlocked by winning gate 10)\n"
         "  --gates A-B    normal: play gates A to B; endless: clear B-A+1 drawn gates (default 1-1)\n"
         "  --frames-per-second F  simulated frames per second of game time (default 60)\n"
         "  --report FILE  where the autoplay report (JSON) goes\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool modeGiven = false, gatesGiven = false, fpsGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* flag) -> const std::string* {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "novagates: %s needs a value\n", flag);
        return nullptr;
      }
      return &args[++i];
    };
    auto refuse = [](const char* flag, const char* wants, const std::string& v) {
      std::fprintf(stderr, "novagates: %s wants %s, not '%s'\n", flag, wants, v.c_str());
      return std::nullopt;
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--seed") {
      const std::string* v = value("--seed");
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, cl.seed)) return refuse("--seed", "a whole number", *v);
    } else if (a == "--seconds") {
      const std::string* v = value("--seconds");
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, cl.seconds) || cl.seconds <= 0) return refuse("--seconds", "a positive number", *v);
    } else if (a == "--data-dir") {
      const std::string* v = value("--data-dir");
      if (!v) return std::nullopt;
      cl.dataDir = *v;
    } else if (a == "--mode") {
      const std::string* v = value("--mode");
      if (!v) return std::nullopt;
      if (*v == "normal")
        cl.mode = GameType::Normal;
      else if (*v == "endless")
        cl.mode = GameType::Endless;
      else
        return refuse("--mode", "normal or endless", *v);
      modeGiven = true;
    } else if (a == "--gates") {
      const std::string* v = value("--gates");
      if (!v) return std::nullopt;
      if (!ParseGates(*v, cl.firstGate, cl.lastGate)) return refuse("--gates", "A-B with 1 <= A <= B", *v);
      gatesGiven = true;
    } else if (a == "--frames-per-second") {
      const std::string* v = value("--frames-per-second");
      if (!v) return std::nullopt;
      // Below 10 a frame would pass the engine's frame time cap and game time would lag.
      if (!ParseNumber(*v, cl.framesPerSecond) || cl.framesPerSecond < 10 || cl.framesPerSecond > 1000)
        return refuse("--frames-per-second", "a number from 10 to 1000", *v);
      fpsGiven = true;
    } else if (a == "--report") {
      const std::string* v = value("--report");
      if (!v) return std::nullopt;
      if (v->empty()) return refuse("--report", "a file name", *v);
      cl.reportPath = *v;
    } else {
      std::fprintf(stderr, "novagates: unknown flag '%s'\n", a.c_str());
      return std::nullopt;
    }
  }
  if (cl.help || cl.version) return cl;
  if (cl.autoplay) {
    if (!cl.headless) {
      std::fputs("novagates: --autoplay runs only with --headless until the window backend lands\n", stderr);
      return std::nullopt;
    }
    if (cl.reportPath.empty()) {
      std::fputs("novagates: --autoplay needs --report FILE\n", stderr);
      return std::nullopt;
    }
  } else if (modeGiven || gatesGiven || fpsGiven || !cl.reportPath.empty()) {
    std::fputs("novagates: --mode, --gates, --frames-per-second and --report belong to --autoplay\n", stderr);
    return std::nullopt;
  }
  return cl;
}

}  // namespace ng::app
