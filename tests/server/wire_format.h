// The client's side of the leaderboard's wire format, for tests and the load
// generator.
#pragma once

#include <nlohmann/json.hpp>

#include <cctype>
#include <string>

namespace ng::test {

// `value` percent-encoded for a form.
inline std::string FormEncoded(const std::string& value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : value) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The upload record's JSON text.
inline std::string RecordJson(const std::string& playerId, const std::string& name, long long score,
                              long long scoreEndless) {
  nlohmann::ordered_json record;
  record["playerId"] = playerId;
  record["name"] = name;
  record["score"] = score;
  record["scoreEndless"] = scoreEndless;
  return record.dump();
}

}  // namespace ng::test
