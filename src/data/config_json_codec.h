// Bodies of the config_json.h templates for any root whose record type has a
// member table (config_fields.h). config_json.cpp instantiates them for the
// seven documents; other record types include this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "data/config_fields.h"
#include "data/config_json.h"
#include "platform/io/format_error.h"

namespace ng::json_codec {

// Where a member sits in the document, for error messages.
struct Where {
  size_t record;
  const char* member;
};

// The double nearest to the shortest decimal that reads back as `f`, so that
// 0.1f is written as 0.1 rather than 0.10000000149011612.
double ShortestDouble(float f);

[[noreturn]] void Fail(const Where& where, std::string_view expected);
int32_t DecodeInt(const Json& j, const Where& where);
float DecodeFloat(const Json& j, const Where& where);

// "an object {x,y,z}": the members of T's table.
template <HasFields T>
std::string ObjectShape() {
  std::string shape = "an object {";
  const char* separator = "";
  auto name = [&](const char* member, const auto&) {
    shape += separator;
    shape += member;
    separator = ",";
  };
  Fields(static_cast<const T&>(T{}), name);
  return shape + "}";
}

template <class T>
Json Encode(const T& value) {
  if constexpr (std::is_same_v<T, float>) {
    return Json(ShortestDouble(value));
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int32_t>(value));
  } else if constexpr (HasFields<T>) {
    Json object = Json::object();
    auto write = [&object](const char* name, const auto& member) { object[name] = Encode(member); };
    Fields(value, write);
    return object;
  } else if constexpr (kIsVector<T>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(Encode(element));
    return array;
  } else {
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>);
    return Json(value);
  }
}

template <class T>
void Decode(const Json& j, T& out, const Where& where);

// Reads the members of `object` into the fields they name; a field without a
// member keeps its value. Errors name `where.member`, or the field itself
// when that is null (the members of a record).
template <HasFields T>
void DecodeMembers(const Json& object, T& out, const Where& where) {
  auto read = [&](const char* name, auto& member) {
    auto it = object.find(name);
    if (it != object.end()) Decode(*it, member, Where{where.record, where.member ? where.member : name});
  };
  Fields(out, read);
}

template <class T>
void Decode(const Json& j, T& out, const Where& where) {
  if constexpr (std::is_same_v<T, int32_t>) {
    out = DecodeInt(j, where);
  } else if constexpr (std::is_same_v<T, float>) {
    out = DecodeFloat(j, where);
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<T>(DecodeInt(j, where));
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(where, "true or false");
    out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Fail(where, "a string");
    out = j.get<std::string>();
  } else if constexpr (HasFields<T>) {
    if (!j.is_object()) Fail(where, ObjectShape<T>());
    DecodeMembers(j, out, where);
  } else {
    static_assert(kIsVector<T>);
    if (!j.is_array()) Fail(where, "an array");
    T list(j.size());
    for (size_t i = 0; i < list.size(); ++i) Decode(j[i], list[i], where);
    out = std::move(list);
  }
}

}  // namespace ng::json_codec

namespace ng {

template <class Root>
Json ConfigToJson(const Root& root) {
  Json list = Json::array();
  for (const auto& record : root.ConfigList) list.push_back(json_codec::Encode(record));
  Json document = Json::object();
  document["ConfigList"] = std::move(list);
  return document;
}

template <class Root>
Root ConfigFromJson(const Json& document) {
  if (!document.is_object()) throw FormatError("config document: expected an object with ConfigList");
  Root root;
  auto list = document.find("ConfigList");
  if (list == document.end()) return root;
  if (!list->is_array()) throw FormatError("ConfigList: expected an array");
  root.ConfigList.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const Json& object = (*list)[i];
    if (!object.is_object()) throw FormatError("ConfigList[" + std::to_string(i) + "]: expected an object");
    typename Root::Record record;
    json_codec::DecodeMembers(object, record, json_codec::Where{i, nullptr});
    root.ConfigList.push_back(std::move(record));
  }
  return root;
}

template <class Root>
std::string DumpConfig(const Root& root) {
  return DumpJson(ConfigToJson(root));
}

template <class Root>
Root ParseConfig(std::string_view text) {
  return ConfigFromJson<Root>(ParseJson(text));
}

}  // namespace ng
