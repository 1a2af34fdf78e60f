// The UTF-8 decoder the game and the leaderboard server share (header-only:
// the server links nothing of the engine).
#pragma once

#include <cstddef>
#include <string_view>

namespace ng::utf8 {

// Decodes the code point that starts at text[i] into `cp` and moves `i` past
// it. A byte that starts no well-formed sequence (overlong forms, surrogates
// and values past U+10FFFF included) gives false, and `i` moves past that
// byte alone.
inline bool Next(std::string_view text, std::size_t& i, char32_t& cp) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) {
    cp = lead;
    return true;
  }
  int extra = 0;
  char32_t value = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, value = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07, least = 0x10000;
  } else {
    return false;
  }
  std::size_t j = i;
  for (int k = 0; k < extra; ++k, ++j) {
    if (j >= text.size() || (static_cast<unsigned char>(text[j]) & 0xC0) != 0x80) return false;
    value = (value << 6) | (static_cast<unsigned char>(text[j]) & 0x3F);
  }
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
  i = j;
  cp = value;
  return true;
}

}  // namespace ng::utf8
