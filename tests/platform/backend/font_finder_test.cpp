/*
 * Looks up the font for the interface and checks both outcomes: a usable font with its path and
 * face index, or no font and an error that tells the user what to install. The path comes from the
 * caller or, without an argument, from the game settings.
 */
#include "platform/backend/sdl/font_finder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "platform/io/game_settings.h"
#include "support/scoped_env.h"
#include "support/temp_folder.h"

namespace ng::test {
namespace {

using testing::HasSubstr;

TEST(FontFinderTest, FindsTheCjkFontByDefaultOrFromTheSettings) {
  const FontSearch byDefault = FindUiFont("");
  ASSERT_TRUE(byDefault.font) << byDefault.error;
  EXPECT_EQ(byDefault.font->path, kDefaultUiFontPath);
  EXPECT_EQ(byDefault.font->faceIndex, 0);

  // The settings are shared state, so they are reset before use and again at the end.
  GameSettings::Reset();
  GameSettings::Current().fontPath = kDefaultUiFontPath;
  const FontSearch configured = FindUiFont();
  ASSERT_TRUE(configured.font) << configured.error;
  EXPECT_EQ(configured.font->path, kDefaultUiFontPath);
  GameSettings::Reset();
}

TEST(FontFinderTest, AnUnusableFontNamesThePackageToInstall) {
  TempFolder folder;
  const std::string notAFont = folder / "notes.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // search opens the file.
  std::ofstream(notAFont) << "not a font";
  struct Case {
    std::string path;
    const char* problem;
  };
  std::vector<Case> cases = {{folder / "missing.ttc", "not found"}, {notAFont, "cannot be read"}};
  // A Latin-only font would draw the Chinese labels as boxes.
  const std::string latinOnly = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  // Added only where the font is installed; elsewhere the search would report "not found" instead.
  if (std::filesystem::exists(latinOnly)) cases.push_back({latinOnly, "no Chinese glyphs"});

  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const FontSearch found = FindUiFont(c.path);
    EXPECT_FALSE(found.font);
    EXPECT_THAT(found.error, HasSubstr(c.problem));
    EXPECT_THAT(found.error, HasSubstr(c.path));
    EXPECT_THAT(found.error, HasSubstr("fonts-wqy-microhei"));
  }
}

}  // namespace
}  // namespace ng::test
