/*
 * Finds includes that break the layer rule by reading the source text, without a preprocessor.
 * FindLayerViolations gathers and sorts the files, and CheckFile picks out their quoted includes.
 * LayerOf maps both the file and the included path to a layer by folder, and MayInclude holds the
 * table of which layer may see which. Included paths are read as relative to the source root, so
 * one written relative to its own folder finds no layer.
 */
#include "build/include_layers.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string_view>

namespace ng::test {
namespace {

enum class Layer { Engine, Sdl, Data, Game, Scenes, App, Tools, Server };

constexpr std::string_view kSdlFolder = "platform/backend/sdl/";

std::string_view Name(Layer layer) {
  switch (layer) {
    case Layer::Engine: return "engine";
    case Layer::Sdl: return "SDL backend";
    case Layer::Data: return "data";
    case Layer::Game: return "game";
    case Layer::Scenes: return "scenes";
    case Layer::App: return "app";
    case Layer::Tools: return "tools";
    case Layer::Server: return "server";
  }
  return "?";
}

// The layer of a path relative to src/, from its first folder.
std::optional<Layer> LayerOf(std::string_view path) {
  // Tested before the first folder, since this path also starts with platform and would otherwise
  // pass for Engine.
  if (path.starts_with(kSdlFolder)) return Layer::Sdl;
  const std::string_view top = path.substr(0, path.find('/'));
  // Without a slash find gives npos and substr the whole path, as for "weapon.h".
  if (top == path) return std::nullopt;  // no folder: belongs nowhere
  if (top == "platform") return Layer::Engine;
  if (top == "data") return Layer::Data;
  static const std::set<std::string_view, std::less<>> kGame = {"flow",   "levels", "combat",
                                                                "hangar", "online", "frontend"};
  if (kGame.contains(top)) return Layer::Game;
  if (top == "scenes") return Layer::Scenes;
  if (top == "app") return Layer::App;
  if (top == "tools") return Layer::Tools;
  if (top == "server") return Layer::Server;
  return std::nullopt;
}

// The leaderboard server stands apart; of the game it shares only the record
// type and the header-only UTF-8 decoder.
constexpr std::array<std::string_view, 2> kServerShared = {"online/info.h", "platform/core/utf8.h"};

// The rows are written out because the layers do not form a single chain: App sees Sdl, while
// Scenes and Tools do not. The files in kServerShared are let through by CheckFile, so Server has
// itself alone here.
bool MayInclude(Layer from, Layer to) {
  using enum Layer;
  switch (from) {
    case Engine: return to == Engine;
    case Sdl: return to == Engine || to == Sdl;
    case Data: return to == Engine || to == Data;
    case Game: return to == Engine || to == Data || to == Game;
    case Scenes: return to == Engine || to == Data || to == Game || to == Scenes;
    case App: return to != Tools && to != Server;
    case Tools: return to != App && to != Sdl && to != Server;
    case Server: return to == Server;
  }
  return false;
}

void CheckFile(const std::filesystem::path& path, const std::string& file, std::vector<LayerViolation>& out) {
  // Anchored at the start of the line, so an include after // is passed over; one in angle
  // brackets does not match either.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  const std::optional<Layer> from = LayerOf(file);
  if (!from) {
    out.push_back({file, 1, "", "the file lies in no layer"});
    return;
  }
  std::ifstream in(path);
  std::string text;
  std::smatch match;
  for (int line = 1; std::getline(in, text); ++line) {
    // The plain search spares lines without the word the slower regex.
    if (text.find("include") == std::string::npos || !std::regex_search(text, match, kInclude)) continue;
    const std::string included = match[1];
    const std::optional<Layer> to = LayerOf(included);
    std::string why;
    if (!to) {
      // The exception holds for Server alone and for exact paths: "online/info.h" passes, while
      // "online/server.h" is reported as a game header.
      why = "includes \"" + included + "\", a header of no layer";
    } else if (!MayInclude(*from, *to) && !(*from == Layer::Server && std::find(kServerShared.begin(), kServerShared.end(), included) != kServerShared.end())) {
      why = std::string(Name(*from)) + " includes " + std::string(Name(*to)) + " header \"" + included + "\"";
    }
    if (!why.empty()) out.push_back({file, line, included, why});
  }
}

}  // namespace

std::string LayerViolation::ToString() const { return file + ":" + std::to_string(line) + ": " + why; }

std::vector<LayerViolation> FindLayerViolations(const std::string& sourceRoot) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, fs::path>> files;
  // Throws filesystem_error when the root does not exist, so a wrong path cannot pass for a tree
  // without violations.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sourceRoot)) {
    const fs::path& path = entry.path();
    if (entry.is_regular_file() && (path.extension() == ".h" || path.extension() == ".cpp")) {
      // generic_string separates folders with '/' on any platform, which LayerOf relies on.
      files.emplace_back(path.lexically_relative(sourceRoot).generic_string(), path);
    }
  }
  // Directory iteration has no set order; sorting by relative path makes the report repeatable.
  std::sort(files.begin(), files.end());
  std::vector<LayerViolation> violations;
  for (const auto& [file, path] : files) CheckFile(path, file, violations);
  return violations;
}

}  // namespace ng::test
