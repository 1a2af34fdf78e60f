/*
 * Compares parsed JSON with a record layout and words the mismatches as messages. LayoutViolations
 * walks the layout and passes each member it finds to KindMismatch, which tests a single value or
 * the entries of a list through Fits and builds its text with One or Many. A second walk, over the
 * record, finds names the layout lacks. The functions keep no state and report by return value.
 */
#include "data/document_layout.h"

#include <algorithm>
#include <limits>

namespace ng {
namespace {

// Equal sizes plus every part found leaves no room for extra members: with parts x, y and z, an
// object that also holds w has size 4 and is refused.
bool IsNumberObject(const Json& value, const std::vector<std::string_view>& parts) {
  if (!value.is_object() || value.size() != parts.size()) return false;
  for (std::string_view name : parts) {
    const auto it = value.find(name);
    if (it == value.end() || !it->is_number()) return false;
  }
  return true;
}

bool Fits(const Json& value, const MemberLayout& member) {
  switch (member.kind) {
    case MemberKind::Int:
      return AsInt32(value).has_value();
    case MemberKind::Number:
      return value.is_number();
    case MemberKind::Bool:
      return value.is_boolean();
    case MemberKind::String:
      return value.is_string();
    case MemberKind::Object:
      return IsNumberObject(value, member.parts);
  }
  return false;
}

// How messages name one value and several values of the plain kinds, by MemberKind.
struct KindWords {
  const char* one;
  const char* many;
};
// Indexed by the MemberKind value, so the order must match the enum's first four kinds. Object has
// no entry, and One and Many branch away before indexing.
constexpr KindWords kPlainWords[] = {
    {"a 32-bit integer", "32-bit integers"},
    {"a number", "numbers"},
    {"true or false", "true or false values"},
    {"a string", "strings"},
};

// One value of the member's kind: "a number", "a colour {"r", "g", "b", "a"}".
std::string One(const MemberLayout& member) {
  if (member.kind != MemberKind::Object) return kPlainWords[static_cast<int>(member.kind)].one;
  std::string text = "a " + std::string(member.noun) + " {";
  for (size_t i = 0; i < member.parts.size(); ++i) text += (i ? ", \"" : "\"") + std::string(member.parts[i]) + "\"";
  return text + "}";
}

// Several values of the member's kind: "numbers", "colours".
std::string Many(const MemberLayout& member) {
  if (member.kind != MemberKind::Object) return kPlainWords[static_cast<int>(member.kind)].many;
  return std::string(member.noun) + "s";
}

}  // namespace

std::optional<int64_t> AsInt32(const Json& value) {
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // Unsigned values go first because is_number_integer is true for them too, and 2^64 - 1 read as
  // int64_t would become -1 and pass the range test. Here 3000000000 exceeds 2147483647 and gives
  // nullopt.
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    return v <= static_cast<uint64_t>(kMax) ? std::optional<int64_t>(static_cast<int64_t>(v)) : std::nullopt;
  }
  // A float is refused even when it is whole, so 5.0 does not count as an integer.
  if (!value.is_number_integer()) return std::nullopt;
  const auto v = value.get<int64_t>();
  return v >= kMin && v <= kMax ? std::optional<int64_t>(v) : std::nullopt;
}

std::string KindMismatch(const Json& value, const MemberLayout& member) {
  if (!member.list) return Fits(value, member) ? "" : "must be " + One(member);
  if (!value.is_array()) return "must be a list of " + Many(member);
  // Stops at the first bad entry, so a list gives at most one message; an empty list fits.
  for (size_t i = 0; i < value.size(); ++i)
    if (!Fits(value[i], member)) return "entry " + std::to_string(i) + " must be " + One(member);
  return {};
}

std::vector<std::pair<std::string, std::string>> LayoutViolations(const Json& record, const RecordLayout& layout) {
  if (!record.is_object()) return {{"", "must be a JSON object"}};
  std::vector<std::pair<std::string, std::string>> violations;
  for (const MemberLayout& member : layout) {
    const auto it = record.find(member.name);
    // A member that is present but null is not missing: it goes on to KindMismatch and is reported
    // as the wrong kind.
    if (it == record.end()) {
      violations.emplace_back(member.name, "missing");
      continue;
    }
    if (std::string why = KindMismatch(*it, member); !why.empty()) violations.emplace_back(member.name, std::move(why));
  }
  for (const auto& item : record.items()) {
    const std::string& name = item.key();
    const bool known = std::any_of(layout.begin(), layout.end(),
                                   [&name](const MemberLayout& member) { return member.name == name; });
    if (!known) violations.emplace_back(name, "unknown member; the game ignores it");
  }
  return violations;
}

}  // namespace ng
