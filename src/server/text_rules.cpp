#include "server/text_rules.h"

#include <cstdint>
#include <optional>
#include <vector>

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
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    char32_t least = 0;
    if (lead < 0x80) {
      cp = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (i + extra >= text.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out.push_back({cp, i});
    i += extra + 1;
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
  const std::size_t end = last < points->size() ? (*points)[last].offset : name.size();
  return std::string(name.substr(begin, end - begin));
}

}  // namespace ng::server
