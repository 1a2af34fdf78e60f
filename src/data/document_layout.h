// What the members of a record must look like in a document, read off the
// record type's member table: each member's JSON kind follows from the C++
// type of its field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/config_fields.h"
#include "platform/io/json.h"

namespace ng {

// The plain kinds come first, in the order of their words in document_layout.cpp.
enum class MemberKind { Int, Number, Bool, String, Object };

struct MemberLayout {
  std::string_view name;
  MemberKind kind = MemberKind::Int;
  bool list = false;
  // Object kinds: what one is called and its number members.
  std::string_view noun;
  std::vector<std::string_view> parts;
};

using RecordLayout = std::vector<MemberLayout>;

// The integer when `value` is one that fits 32 bits.
std::optional<int64_t> AsInt32(const Json& value);

// Why `value` does not fit `member`, or empty when it does.
std::string KindMismatch(const Json& value, const MemberLayout& member);

// (member, message) for each member of `record` that is missing, mistyped or
// not in `layout`.
std::vector<std::pair<std::string, std::string>> LayoutViolations(const Json& record, const RecordLayout& layout);

// What an object member is called in messages.
template <class T>
inline constexpr std::string_view kObjectNoun = {};
template <>
inline constexpr std::string_view kObjectNoun<Vector3> = "vector";
template <>
inline constexpr std::string_view kObjectNoun<Color> = "colour";

namespace layout_detail {

template <class T>
void Describe(MemberLayout& member) {
  if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
    member.kind = MemberKind::Int;
  } else if constexpr (std::is_same_v<T, float>) {
    member.kind = MemberKind::Number;
  } else if constexpr (std::is_same_v<T, bool>) {
    member.kind = MemberKind::Bool;
  } else if constexpr (std::is_same_v<T, std::string>) {
    member.kind = MemberKind::String;
  } else {
    static_assert(HasFields<T> && !kObjectNoun<T>.empty(), "an object member needs its noun");
    member.kind = MemberKind::Object;
    member.noun = kObjectNoun<T>;
    auto part = [&member](const char* name, const float&) { member.parts.emplace_back(name); };
    Fields(static_cast<const T&>(T{}), part);
  }
}

}  // namespace layout_detail

template <HasFields Record>
RecordLayout LayoutOf() {
  RecordLayout layout;
  auto describe = [&layout](const char* name, const auto& field) {
    using F = std::remove_cvref_t<decltype(field)>;
    MemberLayout member;
    member.name = name;
    if constexpr (kIsVector<F>) {
      member.list = true;
      layout_detail::Describe<typename F::value_type>(member);
    } else {
      layout_detail::Describe<F>(member);
    }
    layout.push_back(std::move(member));
  };
  Fields(static_cast<const Record&>(Record{}), describe);
  return layout;
}

}  // namespace ng
