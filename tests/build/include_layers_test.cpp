/*
 * Runs the include checker on the real source tree and on small planted ones. CheckPlanted writes
 * one file into a fresh folder and returns what FindLayerViolations says of it, and Lines turns
 * violations into text for the matchers. The planted trees show that the checker does report, so
 * that its silence on the real tree means something.
 */
#include "build/include_layers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace ng::test {
namespace {

// Comparing text checks file, line and reason at once, and a failed match prints them readably.
std::vector<std::string> Lines(const std::vector<LayerViolation>& violations) {
  std::vector<std::string> lines;
  for (const LayerViolation& v : violations) lines.push_back(v.ToString());
  return lines;
}

TEST(IncludeLayers, TheSourceTreeKeepsItsLayers) {
  // Adds one failure per violation and goes on, so a single run lists them all.
  for (const std::string& line : Lines(FindLayerViolations(std::string(NOVAGATES_SOURCE_DIR) + "/src"))) {
    ADD_FAILURE() << line;
  }
}

// The violations of a fresh tree holding only `file` (relative to src/) with `text`.
std::vector<LayerViolation> CheckPlanted(const std::string& file, const std::string& text) {
  TempFolder root;
  const std::filesystem::path path = std::filesystem::path(root.path()) / file;
  // Needed because ofstream does not create folders.
  std::filesystem::create_directories(path.parent_path());
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the checker reads the file.
  std::ofstream(path) << text;
  // The violations hold their own strings, so they stay usable after root is gone.
  return FindLayerViolations(root.path());
}

// The included path is never opened: the rule goes by the path's text, so the header need not
// exist in the planted tree.
struct IncludeCase {
  const char* file;
  const char* included;
  bool allowed;
};

TEST(IncludeLayersOfAPlantedTree, EachLayerIncludesOnlyTheLayersBelowIt) {
  // Some rows pair folders of one layer, such as online and frontend. Others cover the special
  // cases: the SDL folder is closed to platform/core although both lie in platform, and the server
  // may include "online/info.h" but not "online/server.h".
  const IncludeCase cases[] = {
      {"platform/core/a.cpp", "platform/io/files.h", true},
      {"platform/core/a.cpp", "platform/backend/sdl/sdl_audio.h", false},
      {"platform/core/a.cpp", "data/config_records.h", false},
      {"platform/backend/sdl/a.cpp", "platform/render/renderer.h", true},
      {"platform/backend/sdl/a.cpp", "data/config_records.h", false},
      {"platform/backend/sdl/a.cpp", "combat/weapon.h", false},
      {"platform/backend/sdl/a.cpp", "scenes/art/art_catalogue.h", false},
      {"data/a.cpp", "platform/core/log.h", true},
      {"data/a.cpp", "data/proto/config.pb.h", true},
      {"data/a.cpp", "flow/game_controller.h", false},
      {"data/a.cpp", "online/leaderboard.h", false},
      {"data/a.h", "platform/backend/sdl/sdl_audio.h", false},
      {"combat/a.cpp", "flow/game_controller.h", true},
      {"online/a.cpp", "frontend/store.h", true},
      {"levels/a.h", "data/config_records.h", true},
      {"hangar/a.cpp", "scenes/art/art_catalogue.h", false},
      {"frontend/a.cpp", "platform/backend/sdl/sdl_audio.h", false},
      {"scenes/art/a.cpp", "levels/wave.h", true},
      {"scenes/sounds/a.cpp", "platform/backend/sdl/sdl_audio.h", false},
      {"scenes/a.cpp", "app/window_run.h", false},
      {"app/a.cpp", "platform/backend/sdl/sdl_window.h", true},
      {"app/a.cpp", "scenes/battle/battle_scene.h", true},
      {"tools/docs/a.cpp", "data/document_check.h", true},
      {"tools/docs/a.cpp", "platform/backend/sdl/png_writer.h", false},
      {"tools/docs/a.cpp", "app/command_line.h", false},
      {"server/a.cpp", "online/info.h", true},
      {"server/a.cpp", "platform/core/utf8.h", true},
      {"server/a.cpp", "online/server.h", false},
      {"server/a.cpp", "platform/core/log.h", false},
      {"online/a.cpp", "server/leaderboard_store.h", false},
  };
  for (const IncludeCase& c : cases) {
    // Names the row in a failure's output, as the loop runs them all within one test.
    SCOPED_TRACE(std::string(c.file) + " -> " + c.included);
    const std::vector<LayerViolation> found = CheckPlanted(c.file, std::string("#include \"") + c.included + "\"\n");
    if (c.allowed) {
      EXPECT_THAT(Lines(found), ::testing::IsEmpty());
    } else {
      // An ASSERT, because found[0] needs an element to read.
      ASSERT_EQ(found.size(), 1u);
      EXPECT_EQ(found[0].included, c.included);
    }
  }
}

TEST(IncludeLayersOfAPlantedTree, ReportsFileAndLineOfEachQuotedInclude) {
  const std::vector<LayerViolation> found = CheckPlanted("data/config_x.cpp",
                                                         "#include <SDL.h>\n"
                                                         "// #include \"flow/ui_canvas.h\" is not an include\n"
                                                         "#include \"data/config_records.h\"\n"
                                                         "#  include \"flow/game_controller.h\"\n"
                                                         "\n"
                                                         "#include \"levels/wave.h\"  // trailing note\n");
  EXPECT_THAT(Lines(found),
              ::testing::ElementsAre("data/config_x.cpp:4: data includes game header \"flow/game_controller.h\"",
                                     "data/config_x.cpp:6: data includes game header \"levels/wave.h\""));
}

TEST(IncludeLayersOfAPlantedTree, PlacesNewFoldersAndBareIncludesInNoLayer) {
  // One violation although the file has an include as well, since CheckFile stops at a file
  // without a layer.
  EXPECT_THAT(Lines(CheckPlanted("gateway/main.cpp", "#include \"data/config_records.h\"\n")),
              ::testing::ElementsAre("gateway/main.cpp:1: the file lies in no layer"));
  // A bare name is reported even though the including file has a layer, because the name itself
  // gives no folder to place the header by.
  EXPECT_THAT(Lines(CheckPlanted("combat/a.cpp", "#include \"weapon.h\"\n")),
              ::testing::ElementsAre("combat/a.cpp:1: includes \"weapon.h\", a header of no layer"));
}

}  // namespace
}  // namespace ng::test
