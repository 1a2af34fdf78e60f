/*
 * Turns the JSON text of an upload into an Info, or throws BadRequest with the reason. The parser
 * calls RecordReader for one token at a time: key() remembers the member's name, and the value
 * callback that follows files the value under it. A callback that returns false stops the parse
 * and leaves its reason in error. ParseUploadRecord then looks for missing members and applies the
 * text rules to the id and the name.
 */
#include "server/upload_record.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "server/request_error.h"
#include "server/text_rules.h"

namespace ng::server {
namespace {

using Json = nlohmann::json;

// Reads the record event by event, so that nesting, repeated members and
// non-integer numbers are refused rather than folded away by a parsed tree.
class RecordReader : public nlohmann::json_sax<Json> {
 public:
  std::optional<std::string> playerId, name;
  std::optional<std::int64_t> score, scoreEndless;
  std::string error;

  bool null() override { return Refuse("a member is null"); }
  bool boolean(bool) override { return Refuse("a member is a boolean"); }
  bool number_integer(number_integer_t value) override { return Integer(value); }
  bool number_unsigned(number_unsigned_t value) override {
    // Compared while still unsigned: a value above the int64 range could turn negative in the cast
    // and be reported as such.
    if (value > static_cast<number_unsigned_t>(std::numeric_limits<std::int32_t>::max())) return Refuse(key_ + " is too large");
    return Integer(static_cast<std::int64_t>(value));
  }
  bool number_float(number_float_t, const string_t&) override { return Refuse(key_ + " is not an integer"); }
  bool string(string_t& value) override {
    if (!InObject()) return false;
    if (key_ == "playerId") return Set(playerId, value);
    if (key_ == "name") return Set(name, value);
    return Refuse(key_ + " must be an integer");
  }
  bool binary(binary_t&) override { return Refuse("binary data"); }
  bool start_object(std::size_t) override {
    // started_ stays true once the first object opens, so a second start_object can only be a
    // nested one.
    if (started_) return Refuse("nested objects are not part of the record");
    started_ = true;
    return true;
  }
  bool key(string_t& value) override {
    // With other names refused here, a string that reaches the end of string() belongs to score or
    // scoreEndless, and a number that reaches the end of Integer() to playerId or name.
    if (value != "playerId" && value != "name" && value != "score" && value != "scoreEndless") {
      return Refuse("unknown member \"" + value + "\"");
    }
    key_ = value;
    return true;
  }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return Refuse("arrays are not part of the record"); }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    return Refuse(std::string("malformed JSON: ") + e.what());
  }

 private:
  bool started_ = false;
  std::string key_;

  bool InObject() {
    if (!started_) return Refuse("the record must be a JSON object");
    return true;
  }
  bool Refuse(const std::string& why) {
    if (error.empty()) error = why;
    return false;
  }
  bool Integer(std::int64_t value) {
    if (!InObject()) return false;
    if (value < 0) return Refuse(key_ + " is negative");
    if (value > std::numeric_limits<std::int32_t>::max()) return Refuse(key_ + " is too large");
    if (key_ == "score") return Set(score, value);
    if (key_ == "scoreEndless") return Set(scoreEndless, value);
    return Refuse(key_ + " must be a string");
  }
  template <typename T, typename V>
  bool Set(std::optional<T>& slot, const V& value) {
    // A filled slot means the member came before, as in {"score":1,"score":2}, where the second
    // value is refused.
    if (slot) return Refuse(key_ + " appears twice");
    slot = value;
    return true;
  }
};

}  // namespace

Info ParseUploadRecord(std::string_view json) {
  RecordReader reader;
  const bool ok = Json::sax_parse(json, &reader);
  if (!ok) throw BadRequest("bad upload record: " + (reader.error.empty() ? std::string("malformed JSON") : reader.error));
  // An empty object parses without a refusal, so absent members show up only as empty optionals.
  if (!reader.playerId || !reader.name || !reader.score || !reader.scoreEndless) {
    throw BadRequest("bad upload record: it needs playerId, name, score and scoreEndless");
  }
  CheckPlayerId(*reader.playerId);
  // The casts lose nothing, since Integer() let through only 0 to 2147483647.
  return Info{*reader.playerId, NormalizedName(*reader.name), static_cast<std::int32_t>(*reader.score),
              static_cast<std::int32_t>(*reader.scoreEndless)};
}

}  // namespace ng::server
