/*
 * Checks text from clients, throwing BadRequest on a bad player id or name. Names and the UTF-8
 * test go through CodePoints, which decodes the whole text up front and keeps the byte offset of
 * each code point, so a name can be judged in code points yet cut in bytes. Player ids are
 * compared byte by byte and need no decoding.
 */
#include "server/text_rules.h"

#include <optional>
#include <vector>

#include "platform/core/utf8.h"
#include "server/request_error.h"

namespace ng::server {
namespace {

struct CodePoint {
  char32_t value;
  std::size_t offset;  // of its first byte
};

// The code points of `text`, or none when it is not well-formed UTF-8.
std::optional<std::vector<CodePoint>> CodePoints(std::string_view text) {
  std::vector<CodePoint> out;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t at = i;
    char32_t cp = 0;
    if (!utf8::Next(text, i, cp)) return std::nullopt;
    out.push_back({cp, at});
  }
  return out;
}

bool IsControl(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

bool IsSpace(char32_t cp) { return cp == U' ' || cp == 0xA0 || cp == 0x3000; }

}  // namespace

bool IsValidUtf8(std::string_view text) { return CodePoints(text).has_value(); }

void CheckPlayerId(std::string_view id) {
  if (id.empty() || id.size() > kMaxPlayerIdLength) throw BadRequest("player id must be 1 to 128 characters");
  for (char c : id) {
    // A byte of 0x80 or more is refused whether char is signed (then below 0x20) or unsigned (then
    // above 0x7E).
    if (c < 0x20 || c > 0x7E) throw BadRequest("player id must be printable ASCII");
  }
}

std::string NormalizedName(std::string_view name) {
  const std::optional<std::vector<CodePoint>> points = CodePoints(name);
  if (!points) throw BadRequest("name is not UTF-8");
  std::size_t first = 0;
  std::size_t last = points->size();
  while (first < last && IsSpace((*points)[first].value)) ++first;
  while (last > first && IsSpace((*points)[last - 1].value)) --last;
  if (first == last) throw BadRequest("name is empty");
  if (last - first > kMaxNameCodePoints) throw BadRequest("name is longer than 16 characters");
  for (std::size_t i = first; i < last; ++i) {
    if (IsControl((*points)[i].value)) throw BadRequest("name holds a control character");
  }
  const std::size_t begin = (*points)[first].offset;
  // For " Bob " first is 1 and last is 4, so bytes 1 to 3 are kept; without a trailing space there
  // is no code point at last, and the end of the text serves.
  const std::size_t end = last < points->size() ? (*points)[last].offset : name.size();
  return std::string(name.substr(begin, end - begin));
}

}  // namespace ng::server
