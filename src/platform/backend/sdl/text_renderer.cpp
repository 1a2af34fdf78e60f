/*
 * Turns a text and its style into one cached texture holding the whole aligned block of lines.
 * Render looks the block up by a key made of both; on a miss it gets the font, and Build filters
 * the text, wraps it, measures the lines and blits them onto one surface that becomes the texture.
 * Render also marks the entry as used, and ReleaseUnused clears that mark or drops the entry, so a
 * block lasts while it is asked for between calls. Fonts stay open until the renderer is
 * destroyed.
 */
#include "platform/backend/sdl/text_renderer.h"

#include <algorithm>
#include <set>
#include <vector>

#include "platform/backend/sdl/text_layout.h"
#include "platform/core/log.h"
#include "platform/ui/utf8.h"

namespace ng {
namespace {
int TtfStyle(FontStyle s) {
  switch (s) {
    case FontStyle::Bold:
      return TTF_STYLE_BOLD;
    case FontStyle::Italic:
      return TTF_STYLE_ITALIC;
    case FontStyle::BoldAndItalic:
      return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    case FontStyle::Normal:
      break;
  }
  return TTF_STYLE_NORMAL;
}

// 0 left, 1 centre, 2 right.
int Column(TextAnchor a) { return static_cast<int>(a) % 3; }

int Width(TTF_Font* font, std::string_view s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  // SDL_ttf wants a terminated string and a view need not be one, hence the copy; w stays 0 if
  // measuring fails.
  TTF_SizeUTF8(font, std::string(s).c_str(), &w, &h);
  return w;
}

std::string CodePointName(char32_t cp) {
  char name[16];
  SDL_snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(cp));
  return name;
}

std::string CacheKey(std::string_view text, const TextStyle& s) {
  std::string key(text);
  // Keeps the text apart from the numbers: without it "a1" at size 4 and "a" at size 14 would both
  // begin "a14,".
  key += '\0';
  key += std::to_string(s.pixelSize) + ',' + std::to_string(static_cast<int>(s.fontStyle)) + ',' +
         std::to_string(s.wrapWidth) + ',' + std::to_string(Column(s.alignment));
  return key;
}
}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer, FontSource font)
    : renderer_(renderer), source_(std::move(font)), ttfStarted_(TTF_Init() == 0) {
  if (!ttfStarted_) Log::Error(std::string("SDL_ttf failed to start, UI texts will not draw: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  for (auto& [key, e] : cache_)
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [key, f] : fonts_)
    if (f) TTF_CloseFont(f);
  if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, FontStyle style) {
  // A null entry stays in the map after a failed open, so each size and style is tried, and its
  // failure logged, once.
  auto [it, added] = fonts_.try_emplace({pixelSize, style}, nullptr);
  if (added && ttfStarted_) {
    it->second = TTF_OpenFontIndex(source_.path.c_str(), pixelSize, source_.faceIndex);
    if (it->second) {
      TTF_SetFontStyle(it->second, TtfStyle(style));
    } else {
      Log::Error("UI font '" + source_.path + "' failed to open at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    }
  }
  return it->second;
}

std::string TextRenderer::Drawable(std::string_view text, TTF_Font* font) {
  // Shared by all renderers in the process, so a code point missing from two fonts is reported
  // once.
  static std::set<char32_t> reported;
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const std::string_view seq = utf8::Prefix(text, 1);
    text.remove_prefix(seq.size());
    const char32_t cp = DecodeCodePoint(seq);
    // Control characters other than the newline go without a warning, as does the 0 that
    // DecodeCodePoint gives for an invalid sequence.
    if (cp == '\n' || (cp >= 0x20 && TTF_GlyphIsProvided32(font, cp))) {
      out += seq;
    } else if (cp >= 0x20 && reported.insert(cp).second) {
      Log::Warning("UI font has no glyph for " + CodePointName(cp) + "; it is left out");
    }
  }
  return out;
}

RenderedText TextRenderer::Build(std::string_view text, const TextStyle& style, TTF_Font* font) {
  RenderedText r;
  r.lineHeight = TTF_FontLineSkip(font);
  const std::string drawable = Drawable(text, font);
  const std::vector<std::string> lines =
      WrapLines(drawable, style.wrapWidth, [font](std::string_view s) { return Width(font, s); });
  std::vector<int> widths;
  for (const std::string& l : lines) widths.push_back(Width(font, l));
  // WrapLines returns at least one line even for an empty text, so there is a maximum here and a
  // back() below.
  r.width = *std::max_element(widths.begin(), widths.end());
  // The last line counts with its full height, not the line skip: 3 lines with skip 20 and height
  // 18 make 58.
  r.height = r.lineHeight * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
  const int column = Column(style.alignment);
  // In a block 100 wide, a line of 60 starts at 0, 20 or 40 for columns 0, 1 and 2.
  auto lineX = [&](int w) { return (r.width - w) * column / 2; };
  r.caretX = lineX(widths.back()) + widths.back();
  r.caretY = r.lineHeight * static_cast<int>(lines.size() - 1);
  // An empty text still returns its caret position and line height, which an empty input field
  // needs.
  if (r.width == 0) return r;

  SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!block) {
    Log::Error(std::string("UI text surface failed: ") + SDL_GetError());
    return r;
  }
  SDL_FillRect(block, nullptr, SDL_MapRGBA(block->format, 255, 255, 255, 0));
  for (size_t i = 0; i < lines.size(); ++i) {
    if (widths[i] == 0) continue;
    SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines[i].c_str(), SDL_Color{255, 255, 255, 255});
    if (!line) continue;
    // Blending white onto clear white keeps the colour and takes the
    // coverage as alpha, so lines that touch do not erase each other.
    SDL_Rect at{lineX(widths[i]), r.lineHeight * static_cast<int>(i), line->w, line->h};
    SDL_BlitSurface(line, nullptr, block, &at);
    SDL_FreeSurface(line);
  }
  r.texture = SDL_CreateTextureFromSurface(renderer_, block);
  SDL_FreeSurface(block);
  if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
  return r;
}

const RenderedText& TextRenderer::Render(std::string_view text, const TextStyle& style) {
  static const RenderedText kNothing;
  std::string key = CacheKey(text, style);
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    TTF_Font* font = Font(style.pixelSize, style.fontStyle);
    // Nothing is cached without a font, so the shared empty block is returned on each call.
    if (!font) return kNothing;
    it = cache_.emplace(std::move(key), Entry{Build(text, style, font)}).first;
  }
  it->second.used = true;
  return it->second.text;
}

void TextRenderer::ReleaseUnused() {
  // An entry survives the call after its last Render and goes at the next one.
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
      it = cache_.erase(it);
    }
  }
}

}  // namespace ng
