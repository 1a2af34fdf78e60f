// Renders UI labels with SDL2_ttf into textures, cached: a label is rendered
// again only when its text, size, style, wrap width or alignment changes.
// Glyphs are rendered white; the drawer colours them with the texture's
// colour and alpha modulation, so a colour change costs nothing.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/backend/sdl/font_finder.h"
#include "platform/ui/text.h"

namespace ng {

struct TextStyle {
  int pixelSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  // Lines wrap at this many pixels; 0 or less: no wrapping.
  int wrapWidth = 0;
  // Only the horizontal part matters: lines are aligned inside the block.
  TextAnchor alignment = TextAnchor::UpperLeft;
};

// A rendered block of lines; texture is nullptr when nothing is visible.
struct RenderedText {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  // Where a caret after the last character goes, pixels in the block.
  int caretX = 0, caretY = 0;
  int lineHeight = 0;
};

class TextRenderer {
 public:
  // Fonts are opened per size on first use; `renderer` must outlive this.
  // Keeps SDL_ttf started while it lives.
  TextRenderer(SDL_Renderer* renderer, FontSource font);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // The block for `text` (UTF-8, "\n" breaks lines); glyphs the font does
  // not provide are left out (logged once each). Valid until ReleaseUnused
  // drops it.
  const RenderedText& Render(std::string_view text, const TextStyle& style);
  // Destroys the blocks not rendered since the previous call (once a frame).
  void ReleaseUnused();

 private:
  struct Entry {
    RenderedText text;
    bool used = true;
  };
  TTF_Font* Font(int pixelSize, FontStyle style);
  // `text` without the code points `font` has no glyph for.
  static std::string Drawable(std::string_view text, TTF_Font* font);
  RenderedText Build(std::string_view text, const TextStyle& style, TTF_Font* font);

  SDL_Renderer* renderer_;
  FontSource source_;
  bool ttfStarted_;
  std::map<std::pair<int, FontStyle>, TTF_Font*> fonts_;
  std::map<std::string, Entry> cache_;
};

}  // namespace ng
