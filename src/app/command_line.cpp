#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace ng::app {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc{} && end == text.data() + text.size();
}

// "WxH" with both sides from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= 1 &&
         height >= 1 && width <= 16384 && height <= 16384;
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
  return "usage: novagates [--window WxH] [--seed N] [--data-dir DIR] [--version] [--help]\n"
         "       novagates --headless [--seconds S] [--seed N] [--data-dir DIR]\n"
         "       novagates --headless --screenshot FILE [--after S] [--window WxH] [--seed N] [--data-dir DIR]\n"
         "       novagates --headless --autoplay --mode normal|endless --gates A-B --seed N\n"
         "                 [--data-dir DIR] [--frames-per-second F] --report FILE\n"
         "  (no --headless) open the window and play\n"
         "  --window WxH   window size in points (default 540x960); with --screenshot, the picture in pixels\n"
         "  --headless     run without a window\n"
         "  --seconds S    --headless alone: run the engine demo scene for S seconds of game time (default 5)\n"
         "  --screenshot FILE  draw the battle without a display and save it as PNG\n"
         "  --after S      with --screenshot: after S seconds of game time (default 0: the first frame)\n"
         "  --seed N       seed of the random source (default 1)\n"
         "  --data-dir DIR writable data folder (default $XDG_DATA_HOME/novagates)\n"
         "  --autoplay     let the bot play the battle scene and write a report\n"
         "  --mode M       normal (default) or endless (unlocked by winning gate 10)\n"
         "  --gates A-B    normal: play gates A to B; endless: clear B-A+1 drawn gates (default 1-1)\n"
         "  --frames-per-second F  simulated frames per second of game time (default 60)\n"
         "  --loadout FILE start with the weapon-item document FILE on the craft (it replaces the player's)\n"
         "  --loadout all5 start with one weapon of each of the ten kinds at level 5\n"
         "  --report FILE  where the autoplay report (JSON) goes\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  bool modeGiven = false, gatesGiven = false, fpsGiven = false, afterGiven = false;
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
      // from_chars also reads "nan" and "inf", which no run length means.
      if (!ParseNumber(*v, cl.seconds) || !(cl.seconds > 0) || !std::isfinite(cl.seconds))
        return refuse("--seconds", "a positive number", *v);
    } else if (a == "--window") {
      const std::string* v = value("--window");
      if (!v) return std::nullopt;
      if (!ParseSize(*v, cl.windowWidth, cl.windowHeight)) return refuse("--window", "WxH such as 540x960", *v);
    } else if (a == "--screenshot") {
      const std::string* v = value("--screenshot");
      if (!v) return std::nullopt;
      if (v->empty()) return refuse("--screenshot", "a file name", *v);
      cl.screenshotPath = *v;
    } else if (a == "--after") {
      const std::string* v = value("--after");
      if (!v) return std::nullopt;
      if (!ParseNumber(*v, cl.screenshotAfter) || !(cl.screenshotAfter >= 0) || cl.screenshotAfter > 3600)
        return refuse("--after", "seconds from 0 to 3600", *v);
      afterGiven = true;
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
      if (!ParseNumber(*v, cl.framesPerSecond) || !(cl.framesPerSecond >= 10 && cl.framesPerSecond <= 1000))
        return refuse("--frames-per-second", "a number from 10 to 1000", *v);
      fpsGiven = true;
    } else if (a == "--loadout") {
      const std::string* v = value("--loadout");
      if (!v) return std::nullopt;
      if (v->empty()) return refuse("--loadout", "a file name or all5", *v);
      cl.loadout = *v;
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
  if (!cl.screenshotPath.empty()) {
    if (!cl.headless) {
      std::fputs("novagates: --screenshot runs with --headless (in the window, F12 saves one)\n", stderr);
      return std::nullopt;
    }
    if (cl.autoplay) {
      std::fputs("novagates: --screenshot and --autoplay are separate runs\n", stderr);
      return std::nullopt;
    }
  } else if (afterGiven) {
    std::fputs("novagates: --after belongs to --screenshot\n", stderr);
    return std::nullopt;
  }
  if (cl.autoplay) {
    if (!cl.headless) {
      std::fputs("novagates: --autoplay runs only with --headless\n", stderr);
      return std::nullopt;
    }
    if (cl.reportPath.empty()) {
      std::fputs("novagates: --autoplay needs --report FILE\n", stderr);
      return std::nullopt;
    }
  } else if (modeGiven || gatesGiven || fpsGiven || !cl.reportPath.empty() || !cl.loadout.empty()) {
    std::fputs("novagates: --mode, --gates, --frames-per-second, --loadout and --report belong to --autoplay\n", stderr);
    return std::nullopt;
  }
  return cl;
}

}  // namespace ng::app
