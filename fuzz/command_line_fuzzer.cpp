// The game's command line: the input split at NUL bytes into arguments. An
// accepted command line keeps every value in the range its flag promises.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz_support.h"

// Each input goes through ParseCommandLine once. A refused line, or one asking for help or the
// version, ends the run there; otherwise the parsed fields are checked one by one and in the
// combinations that must hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using ng::fuzz::Require;
  const auto* text = reinterpret_cast<const char*>(data);
  std::vector<std::string> args;
  // Goes one past the end so that the last argument is closed without a NUL: a, NUL, b gives "a"
  // and "b". A closing NUL adds an empty argument, while empty input gives none.
  for (size_t start = 0, i = 0; size > 0 && i <= size; ++i) {
    if (i < size && data[i] != 0) continue;
    args.emplace_back(text + start, text + i);
    start = i + 1;
  }
  const auto cl = ng::app::ParseCommandLine(args);
  if (!cl || cl->help || cl->version) return 0;

  // Infinity would pass the comparison alone.
  Require(std::isfinite(cl->seconds) && cl->seconds > 0, "--seconds is a positive number");
  Require(cl->screenshotAfter >= 0 && cl->screenshotAfter <= 3600, "--after is 0 to 3600 seconds");
  Require(cl->framesPerSecond >= 10 && cl->framesPerSecond <= 1000, "--frames-per-second is 10 to 1000");
  Require(cl->windowWidth == 0 || (cl->windowWidth >= 1 && cl->windowWidth <= 16384 && cl->windowHeight >= 1 &&
                                   cl->windowHeight <= 16384),
          "--window sides are 1 to 16384");
  Require(cl->firstGate >= 1 && cl->firstGate <= cl->lastGate, "--gates A-B with 1 <= A <= B");
  Require(!cl->autoplay || (cl->headless && !cl->reportPath.empty()), "--autoplay comes with --headless and --report");
  Require(cl->screenshotPath.empty() || (cl->headless && !cl->autoplay), "--screenshot runs headless, without the bot");
  return 0;
}
