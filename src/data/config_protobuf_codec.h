// Copies between records and their messages by the member tables
// (config_fields.h): each field goes to the message field named like its
// document member, found through reflection. config_protobuf.cpp uses it for
// the seven documents; any other root pairs with its message the same way.
#pragma once

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/config_fields.h"
#include "platform/io/format_error.h"

namespace ng::protobuf_codec {

namespace gp = google::protobuf;

// The field of message type `type` named `name`, holding `cpp` values, one or
// `repeated`. Throws std::logic_error when there is none: the .proto and the
// member table disagree.
const gp::FieldDescriptor* FieldFor(const gp::Descriptor& type, const char* name, gp::FieldDescriptor::CppType cpp,
                                    bool repeated);

// Throws std::logic_error unless the table visited every field of `type`.
void ExpectEveryField(const gp::Descriptor& type, int visited);

template <class T>
constexpr gp::FieldDescriptor::CppType CppTypeOf() {
  if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
    static_assert(sizeof(T) == sizeof(int32_t));
    return gp::FieldDescriptor::CPPTYPE_INT32;
  } else if constexpr (std::is_same_v<T, float>) {
    return gp::FieldDescriptor::CPPTYPE_FLOAT;
  } else if constexpr (std::is_same_v<T, bool>) {
    return gp::FieldDescriptor::CPPTYPE_BOOL;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return gp::FieldDescriptor::CPPTYPE_STRING;
  } else {
    static_assert(HasFields<T>);
    return gp::FieldDescriptor::CPPTYPE_MESSAGE;
  }
}

// Calls visit(field, member) for each table entry of `value` with the
// message field it maps to, then checks that no message field was left out.
template <class T, class Visit>
void ForEachField(T& value, const gp::Descriptor& type, Visit visit) {
  int visited = 0;
  auto pair = [&](const char* name, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    ++visited;
    if constexpr (kIsVector<M>) {
      visit(FieldFor(type, name, CppTypeOf<typename M::value_type>(), true), member);
    } else {
      visit(FieldFor(type, name, CppTypeOf<M>(), false), member);
    }
  };
  Fields(value, pair);
  ExpectEveryField(type, visited);
}

template <HasFields T>
void Write(const T& from, gp::Message& to);

// Sets a singular field, or adds an `entry` to a repeated one.
template <class T>
void Put(gp::Message& to, const gp::FieldDescriptor* field, const T& value, bool entry) {
  const gp::Reflection& reflection = *to.GetReflection();
  if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
    const auto number = static_cast<int32_t>(value);
    entry ? reflection.AddInt32(&to, field, number) : reflection.SetInt32(&to, field, number);
  } else if constexpr (std::is_same_v<T, float>) {
    entry ? reflection.AddFloat(&to, field, value) : reflection.SetFloat(&to, field, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    entry ? reflection.AddBool(&to, field, value) : reflection.SetBool(&to, field, value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    entry ? reflection.AddString(&to, field, value) : reflection.SetString(&to, field, value);
  } else {
    Write(value, entry ? *reflection.AddMessage(&to, field) : *reflection.MutableMessage(&to, field));
  }
}

template <HasFields T>
void Write(const T& from, gp::Message& to) {
  ForEachField(from, *to.GetDescriptor(), [&to](const gp::FieldDescriptor* field, const auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (kIsVector<M>) {
      for (const auto& element : member) Put(to, field, element, true);
    } else {
      Put(to, field, member, false);
    }
  });
}

template <HasFields T>
void Read(const gp::Message& from, T& to);

// The value of a singular field, or of entry `index` of a repeated one.
template <class T>
T Get(const gp::Message& from, const gp::FieldDescriptor* field, int index = -1) {
  const gp::Reflection& reflection = *from.GetReflection();
  const bool entry = index >= 0;
  if constexpr (std::is_same_v<T, int32_t> || std::is_enum_v<T>) {
    return static_cast<T>(entry ? reflection.GetRepeatedInt32(from, field, index) : reflection.GetInt32(from, field));
  } else if constexpr (std::is_same_v<T, float>) {
    return entry ? reflection.GetRepeatedFloat(from, field, index) : reflection.GetFloat(from, field);
  } else if constexpr (std::is_same_v<T, bool>) {
    return entry ? reflection.GetRepeatedBool(from, field, index) : reflection.GetBool(from, field);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return entry ? reflection.GetRepeatedString(from, field, index) : reflection.GetString(from, field);
  } else {
    T value{};
    Read(entry ? reflection.GetRepeatedMessage(from, field, index) : reflection.GetMessage(from, field), value);
    return value;
  }
}

// Every field takes the message's value, lists replaced whole.
template <HasFields T>
void Read(const gp::Message& from, T& to) {
  ForEachField(to, *from.GetDescriptor(), [&from](const gp::FieldDescriptor* field, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    if constexpr (kIsVector<M>) {
      const int size = from.GetReflection()->FieldSize(from, field);
      M list;
      list.reserve(static_cast<size_t>(size));
      for (int i = 0; i < size; ++i) list.push_back(Get<typename M::value_type>(from, field, i));
      member = std::move(list);
    } else {
      member = Get<M>(from, field);
    }
  });
}

// The root as serialized bytes of its message type.
template <class Message, class Root>
std::string Encode(const Root& root) {
  Message message;
  Write(root, message);
  return message.SerializeAsString();
}

// Decodes bytes of the root's message type; throws FormatError when they are
// not a valid message.
template <class Message, class Root>
Root Decode(std::string_view bytes) {
  Message message;
  if (bytes.size() > static_cast<size_t>(INT_MAX) ||
      !message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
    throw FormatError("not a " + message.GetTypeName() + " message");
  }
  Root root;
  Read(message, root);
  return root;
}

}  // namespace ng::protobuf_codec
