/*
 * Reads a form that may hold one named field only. SingleFormField splits the raw body at & and =
 * before Decoded runs on the pieces, so an escaped %26 stays part of the value. Input that breaks
 * a rule throws BadRequest.
 */
#include "server/form_field.h"

#include <optional>

#include "server/request_error.h"
#include "server/text_rules.h"

namespace ng::server {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent and plus decoding of one name or value.
std::string Decoded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must lie inside the text: for "%41" at i = 0, 2 < 3 holds and the byte is 4 *
      // 16 + 1 = 65, 'A'.
      const bool complete = i + 2 < text.size();
      const int high = complete ? HexDigit(text[i + 1]) : -1;
      const int low = complete ? HexDigit(text[i + 2]) : -1;
      if (high < 0 || low < 0) throw BadRequest("malformed form encoding");
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

std::string SingleFormField(std::string_view body, std::string_view name) {
  if (body.empty()) throw BadRequest("missing form field \"" + std::string(name) + "\"");
  std::optional<std::string> value;
  std::size_t start = 0;
  // The <= gives a trailing & one more, empty pair, which is rejected; after the last pair start
  // is size + 1 and the loop ends.
  while (start <= body.size()) {
    std::size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    const std::string_view pair = body.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    if (pair.empty() || equals == std::string_view::npos) throw BadRequest("malformed form encoding");
    const std::string fieldName = Decoded(pair.substr(0, equals));
    if (fieldName != name) throw BadRequest("unexpected form field; expected only \"" + std::string(name) + "\"");
    if (value) throw BadRequest("form field \"" + std::string(name) + "\" is repeated");
    value = Decoded(pair.substr(equals + 1));
    start = end + 1;
  }
  // value is set by now: a non-empty body enters the loop, and a pass either sets it or throws.
  if (!IsValidUtf8(*value)) throw BadRequest("form field is not UTF-8");
  return *value;
}

}  // namespace ng::server
