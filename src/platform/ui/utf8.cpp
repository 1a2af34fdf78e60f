#include "platform/ui/utf8.h"

#include <cstdint>

namespace ng::utf8 {
namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the valid sequence starting at s[i], or 0 when it is invalid.
size_t SequenceLength(std::string_view s, size_t i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  size_t n;
  uint32_t cp;
  if (b0 < 0x80) return 1;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    n = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    n = 3;
    cp = b0 & 0x0F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    n = 4;
    cp = b0 & 0x07;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if (!IsContinuation(b)) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;  // overlong, too big
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;                                          // surrogates
  return n;
}

// Length of the code point at s[i] for counting: invalid bytes are one each.
size_t Step(std::string_view s, size_t i) {
  const size_t n = SequenceLength(s, i);
  return n ? n : 1;
}
}  // namespace

size_t Length(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i += Step(s, i)) ++count;
  return count;
}

std::string_view Prefix(std::string_view s, size_t codePoints) {
  size_t i = 0;
  for (size_t k = 0; k < codePoints && i < s.size(); ++k) i += Step(s, i);
  return s.substr(0, i);
}

bool PopBack(std::string& s) {
  if (s.empty()) return false;
  size_t i = s.size() - 1;
  // Back over up to three continuation bytes to a lead byte that starts a
  // valid sequence ending here; otherwise drop the single last byte.
  for (size_t back = 0; back < 3 && i > 0 && IsContinuation(static_cast<unsigned char>(s[i])); ++back) --i;
  if (SequenceLength(s, i) != s.size() - i) i = s.size() - 1;
  s.erase(i);
  return true;
}

std::string Sanitize(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t n = SequenceLength(s, i);
    if (n == 0) {
      ++i;
      continue;
    }
    const auto b0 = static_cast<unsigned char>(s[i]);
    const bool control = n == 1 && (b0 < 0x20 || b0 == 0x7F);
    if (!control) out.append(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace ng::utf8
