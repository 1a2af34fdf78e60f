/*
 * Turns a font path into either a usable font source or an error that tells the user how to get
 * one. The path must name a regular file, then open in a short SDL_ttf session and offer a Chinese
 * glyph. The caller gets a path and face index, not an open font.
 */
#include "platform/backend/sdl/font_finder.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <system_error>

#include "platform/io/game_settings.h"

namespace ng {
namespace {
FontSearch Failure(const std::string& problem) {
  return {std::nullopt, problem + ". Install the package " + kUiFontPackage +
                            " (scripts/install-deps does), or set fontPath in settings.json or NOVAGATES_FONT to a "
                            "font with Chinese glyphs."};
}
}  // namespace

FontSearch FindUiFont(const std::string& configuredPath) {
  const FontSource source{configuredPath.empty() ? kDefaultUiFontPath : configuredPath, 0};
  std::error_code ec;
  // With `ec`, a failed lookup counts as no file instead of throwing.
  if (!std::filesystem::is_regular_file(source.path, ec)) return Failure("UI font not found: " + source.path);

  if (TTF_Init() != 0) return Failure(std::string("SDL_ttf failed to start: ") + TTF_GetError());
  FontSearch result;
  if (TTF_Font* font = TTF_OpenFontIndex(source.path.c_str(), 16, source.faceIndex)) {
    // One common character stands for the set: a Latin-only font would draw boxes.
    result = TTF_GlyphIsProvided32(font, U'中') ? FontSearch{source, ""}
                                                 : Failure("UI font has no Chinese glyphs: " + source.path);
    TTF_CloseFont(font);
  } else {
    result = Failure("UI font cannot be read: " + source.path + " (" + TTF_GetError() + ")");
  }
  // Pairs with the TTF_Init above; SDL_ttf counts these calls, so other users keep theirs.
  TTF_Quit();
  return result;
}

FontSearch FindUiFont() { return FindUiFont(GameSettings::Current().fontPath); }

}  // namespace ng
