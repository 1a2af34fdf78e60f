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

}  // namespace

const char* Usage() {
  return "usage: novagates [--headless] [--seconds S] [--seed N] [--data-dir DIR] [--version] [--help]\n"
         "  --headless     run without a window (the only mode until the window backend lands)\n"
         "  --seconds S    stop a headless run after S seconds of game time (default 5)\n"
         "  --seed N       seed of the random source (default 1)\n"
         "  --data-dir DIR writable data folder (default $XDG_DATA_HOME/novagates)\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](const char* flag) -> const std::string* {
      if (i + 1 >= args.size()) {
        std::fprintf(stderr, "novagates: %s needs a value\n", flag);
        return nullptr;
      }
      return &args[++i];
    };
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--help" || a == "-h") {
      cl.help = true;
    } else if (a == "--version") {
      cl.version = true;
    } else if (a == "--seed") {
      const std::string* v = value("--seed");
      if (!v || !ParseNumber(*v, cl.seed)) {
        if (v) std::fprintf(stderr, "novagates: --seed wants a whole number, not '%s'\n", v->c_str());
        return std::nullopt;
      }
    } else if (a == "--seconds") {
      const std::string* v = value("--seconds");
      if (!v || !ParseNumber(*v, cl.seconds) || cl.seconds <= 0) {
        if (v) std::fprintf(stderr, "novagates: --seconds wants a positive number, not '%s'\n", v->c_str());
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      const std::string* v = value("--data-dir");
      if (!v) return std::nullopt;
      cl.dataDir = *v;
    } else {
      std::fprintf(stderr, "novagates: unknown flag '%s'\n", a.c_str());
      return std::nullopt;
    }
  }
  return cl;
}

}  // namespace ng::app
