// The game's command line: flags, their values, usage text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game_constants.h"
#include "data/stored_keys.h"
#include "platform/core/log.h"

namespace ng::app {

struct CommandLine {
  bool headless = false;
  bool help = false;
  bool version = false;
  uint64_t seed = 1;
  float seconds = 5;  // how long a plain headless run lasts
  std::string dataDir;
  // --window WxH: the window's size in points (default from the settings file).
  int windowWidth = 0, windowHeight = 0;

  // --screenshot: render headless and save the picture after that much game time.
  std::string screenshotPath;
  float screenshotAfter = 0;  // seconds
  // --battle: the screenshot run opens the battle scene and taps the hangar's
  // play button as soon as the hangar is up.
  bool battle = false;

  // --scene: where the window, screenshot and plain headless runs open: the
  // start scene (default) or straight into the battle scene's hangar.
  int firstScene = kStartSceneIndex;

  // --leaderboard: base URL of the leaderboard server; empty: from the settings.
  std::string leaderboardUrl;

  // --lang: "cns" or "en" stored as the language before the battle scene starts; empty: as stored.
  std::string language;

  // --autoplay: the bot plays gates firstGate..lastGate and writes a report.
  bool autoplay = false;
  GameType mode = GameType::Normal;
  int firstGate = 1;
  int lastGate = 1;
  float framesPerSecond = 60;  // simulated frames per second of game time
  std::string reportPath;
  // --loadout: "all5" or a weapon-item document the run starts with; empty: the player's own.
  std::string loadout;
  // --shop greedy: the bot shops in the hangar between gates.
  bool shop = false;

  // --log-level: the least severe lines the log shows for the whole run.
  std::optional<LogLevel> logLevel;
};

// Parses argv; nullopt (after printing why to stderr) on a bad flag, a bad
// value or a missing companion flag (--autoplay needs --headless and --report,
// --screenshot needs --headless). Every flag, its value and help line come
// from one table, which also writes Usage().
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args);
const char* Usage();

}  // namespace ng::app
