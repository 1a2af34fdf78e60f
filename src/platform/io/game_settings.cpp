/*
 * Builds the settings in force in layers, later ones winning: the struct's defaults, the members
 * of a JSON file, then environment variables. Load fills a fresh object and puts it into one
 * static, which Current loads on demand and Reset clears. A malformed member is logged and skipped
 * while the others still apply.
 */
#include "platform/io/game_settings.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/files.h"
#include "platform/io/json.h"

namespace ng {
namespace {


// `loaded` is set even when the file could not be read, so Current does not try it again at each
// call.
struct Loaded {
  GameSettings settings;
  bool loaded = false;
};

Loaded& State() {
  static Loaded state;
  return state;
}

// A positive decimal integer filling all of `text`.
std::optional<int> ParseSize(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "540px" fails because parsing stops at the "p"; a number too big for int fails through `ec`.
  if (ec != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

// Reads string member `name` into `out`; false (logged) if it has another type.
bool ReadString(const Json& json, const char* name, const std::string& file, std::string& out) {
  const auto it = json.find(name);
  if (it == json.end()) return true;
  if (!it->is_string()) {
    Log::Error(file + ": \"" + name + "\" must be a string");
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool ReadWindow(const Json& json, const std::string& file, GameSettings& out) {
  const auto it = json.find("window");
  if (it == json.end()) return true;
  const std::string text = it->is_string() ? it->get<std::string>() : std::string();
  const size_t x = text.find('x');
  // Without an "x" this takes the whole text and the height stays empty, so the check below
  // refuses it. "540x960x2" fails too, as its height text is "960x2".
  const auto width = ParseSize(std::string_view(text).substr(0, x));
  const auto height = x == std::string::npos ? std::nullopt : ParseSize(std::string_view(text).substr(x + 1));
  if (!width || !height) {
    Log::Error(file + ": \"window\" must be \"WIDTHxHEIGHT\", e.g. \"540x960\"");
    return false;
  }
  out.windowWidth = *width;
  out.windowHeight = *height;
  return true;
}

bool ReadFileInto(const std::string& file, GameSettings& out) {
  const auto text = ReadFile(file);
  if (!text) return false;
  Json json;
  try {
    json = ParseJson(*text);
  } catch (const FormatError& e) {
    Log::Error(file + ": not JSON: " + e.what());
    return false;
  }
  if (!json.is_object()) {
    Log::Error(file + ": must hold a JSON object");
    return false;
  }
  // Each call stands before `&& ok`, so one bad member does not stop the later ones from being
  // read and logged.
  bool ok = ReadString(json, "documentKey", file, out.documentKey);
  ok = ReadString(json, "leaderboardUrl", file, out.leaderboardUrl) && ok;
  ok = ReadString(json, "fontPath", file, out.fontPath) && ok;
  ok = services::ReadServiceSettings(json, file, out.services) && ok;
  return ReadWindow(json, file, out) && ok;
}

void Override(const char* variable, std::string& out) {
  // A variable that is set but empty counts as not set.
  if (const char* value = std::getenv(variable); value && *value) out = value;
}

}  // namespace

GameSettings& GameSettings::Current() {
  if (!State().loaded) Load(DataFolders::assets() + "/settings.json");
  return State().settings;
}

bool GameSettings::Load(const std::string& file) {
  GameSettings settings;
  const bool ok = ReadFileInto(file, settings);
  Override("NOVAGATES_DOCUMENT_KEY", settings.documentKey);
  Override("NOVAGATES_LEADERBOARD_URL", settings.leaderboardUrl);
  Override("NOVAGATES_FONT", settings.fontPath);
  if (settings.documentKey.size() != kDocumentKeyBytes)
    Log::Warning("the document key has " + std::to_string(settings.documentKey.size()) +
                 " bytes, not 32: data documents cannot be read or written");
  // Assigns into the existing static, so references handed out by Current stay valid and show the
  // new values.
  State() = Loaded{std::move(settings), true};
  return ok;
}

void GameSettings::Reset() { State() = Loaded{}; }

}  // namespace ng
