// Finds the font the UI draws with. The game's labels are Chinese and
// English, so the font must carry CJK glyphs; a missing or unusable font is
// an error at start-up, never a screen of boxes.
#pragma once

#include <optional>
#include <string>

namespace ng {

// The Debian package that ships the default font.
inline constexpr const char* kUiFontPackage = "fonts-wqy-microhei";
inline constexpr const char* kDefaultUiFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// A font file and the face inside it (collections such as .ttc hold several).
struct FontSource {
  std::string path;
  int faceIndex = 0;
};

// The font found, or why none could be used (naming the package to install).
struct FontSearch {
  std::optional<FontSource> font;
  std::string error;
};

// Checks `configuredPath` (the default font when empty): the file must open
// as a font and provide Chinese glyphs.
FontSearch FindUiFont(const std::string& configuredPath);
// The same with GameSettings::Current().fontPath.
FontSearch FindUiFont();

}  // namespace ng
