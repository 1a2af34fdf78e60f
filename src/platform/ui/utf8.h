// UTF-8 helpers for typed text: counting and trimming by code point, so a
// Chinese character counts (and is erased) as one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ng::utf8 {

// Code points in `s`; invalid bytes count one each.
size_t Length(std::string_view s);
// The longest prefix of `s` holding at most `codePoints` code points.
std::string_view Prefix(std::string_view s, size_t codePoints);
// Removes the last code point (a whole multi-byte sequence); false when empty.
bool PopBack(std::string& s);
// `s` with invalid sequences (stray continuation bytes, overlong forms,
// surrogates, cut-off sequences) and control characters removed.
std::string Sanitize(std::string_view s);

}  // namespace ng::utf8
