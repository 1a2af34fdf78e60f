/*
 * Writes the upload record as plain ASCII JSON and reads ranking documents back into Info rows.
 * Writing passes each string through AppendString, which escapes it code point by code point;
 * reading passes each member through Text or Score, which give nothing when it is missing or
 * unusable. ReadRanking keeps the rows before the first bad element, so a caller has to look at
 * problem as well as isArray.
 */
#include "online/leaderboard_records.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/core/utf8.h"
#include "platform/io/json.h"

namespace ng::online {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The code point starting at `text[i]`, advancing `i`; U+FFFD for a byte that
// starts no valid sequence.
char32_t NextCodePoint(std::string_view text, size_t& i) {
  char32_t cp = 0;
  return utf8::Next(text, i, cp) ? cp : kReplacement;
}

void AppendUnit(std::string& out, char32_t unit) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\u";
  // Takes four bits at a time from the top: 0x4E2D is written as 4, E, 2, D.
  for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(unit >> shift) & 15];
}

void AppendString(std::string& out, std::string_view text) {
  out += '"';
  for (size_t i = 0; i < text.size();) {
    // NextCodePoint moves `i` on by itself, which is why the loop header has no step.
    const char32_t cp = NextCodePoint(text, i);
    switch (cp) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case 8: out += "\\b"; break;
      case 9: out += "\\t"; break;
      case 10: out += "\\n"; break;
      case 12: out += "\\f"; break;
      case 13: out += "\\r"; break;
      default:
        if (cp >= 32 && cp <= 126) {
          out += static_cast<char>(cp);
        } else if (cp > 0xFFFF) {
          // The offset past 0x10000 is split into two halves of ten bits: U+1F600 leaves 0xF600,
          // whose upper bits 0x3D give D83D and lower bits 0x200 give DE00.
          AppendUnit(out, 0xD800 + ((cp - 0x10000) >> 10));
          AppendUnit(out, 0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
          AppendUnit(out, cp);
        }
    }
  }
  out += '"';
}

// A member taken as text: a string as it is, a number as its decimal form.
std::optional<std::string> Text(const Json& element, const char* name) {
  const auto it = element.find(name);
  if (it == element.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number()) return DumpJson(*it);
  return std::nullopt;
}

std::optional<int32_t> Score(const Json& element, const char* name) {
  const std::optional<std::string> text = Text(element, name);
  if (!text) return std::nullopt;
  int32_t value = 0;
  const char* end = text->data() + text->size();
  const auto [stop, ec] = std::from_chars(text->data(), end, value);
  // from_chars stops at the first character it cannot use, so the text "12.5" ends early and is
  // refused; a value beyond 32 bits is reported through `ec`.
  if (ec != std::errc() || stop != end || text->empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string UploadRecordJson(const Info& info) {
  std::string out = "{\"playerId\":";
  AppendString(out, info.playerId);
  out += ",\"name\":";
  AppendString(out, info.name);
  out += ",\"score\":" + std::to_string(info.score);
  out += ",\"scoreEndless\":" + std::to_string(info.scoreEndless) + "}";
  return out;
}

Ranking ReadRanking(std::string_view body) {
  Ranking ranking;
  Json document;
  try {
    document = ParseJson(body);
  } catch (const FormatError& e) {
    ranking.problem = std::string("not JSON: ") + e.what();
    return ranking;
  }
  if (!document.is_array()) {
    ranking.problem = "not a JSON array";
    return ranking;
  }
  ranking.isArray = true;
  for (size_t i = 0; i < document.size(); ++i) {
    const Json& element = document[i];
    std::optional<std::string> id, name;
    std::optional<int32_t> score, scoreEndless;
    if (element.is_object()) {
      id = Text(element, "PlayerId");
      name = Text(element, "Name");
      score = Score(element, "Score");
      scoreEndless = Score(element, "ScoreEndless");
    }
    // An element that is no object leaves all four values unset and is refused here too.
    if (!id || !name || !score || !scoreEndless) {
      ranking.problem = "element " + std::to_string(i) + " lacks a member or holds a score that is no integer";
      return ranking;
    }
    ranking.rows.push_back({std::move(*id), std::move(*name), *score, *scoreEndless});
  }
  return ranking;
}

}  // namespace ng::online
