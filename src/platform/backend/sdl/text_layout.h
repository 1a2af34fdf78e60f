// Line breaking for UI labels: explicit newlines, then greedy wrapping at
// the rect's width. Breaks fall after spaces where a line has one; Chinese
// text, which has none, breaks between any two characters.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ng {

// Width in pixels of a run of text.
using MeasureText = std::function<int(std::string_view)>;

// The lines of `text` no wider than `maxWidth` pixels (0 or less: no
// wrapping). A single character wider than the limit keeps a line of its
// own. Spaces at a wrap are dropped; empty lines of the text stay.
std::vector<std::string> WrapLines(std::string_view text, int maxWidth, const MeasureText& measure);

// The code point of one valid UTF-8 sequence (as utf8::Prefix cuts it); 0
// for an invalid one.
char32_t DecodeCodePoint(std::string_view sequence);

}  // namespace ng
