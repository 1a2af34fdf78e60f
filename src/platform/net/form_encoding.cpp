/*
 * Builds a form body by appending each escaped name and value to one string.
 */
#include "platform/net/form_encoding.h"

namespace ng {
namespace {

void AppendEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char c : text) {
    // Plain char may be signed; a negative value would break the shift and the table index below.
    const auto byte = static_cast<unsigned char>(c);
    const bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                      byte == '*' || byte == '-' || byte == '.' || byte == '_';
    if (kept) {
      out += c;
    } else if (byte == ' ') {
      out += '+';
    } else {
      // '/' is byte 0x2F: its high half gives '2' and its low half 'F', so "%2F".
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
}

}  // namespace

std::string FormEncode(std::initializer_list<std::pair<std::string_view, std::string_view>> fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    if (!out.empty()) out += '&';
    AppendEncoded(out, name);
    out += '=';
    AppendEncoded(out, value);
  }
  return out;
}

}  // namespace ng
