// JSON documents on nlohmann/json; ordered, so members keep their order.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/io/format_error.h"

namespace ng {

using Json = nlohmann::ordered_json;

// Parses one JSON value; throws FormatError carrying the parser's message.
Json ParseJson(std::string_view text);
// Compact text; invalid UTF-8 in strings is replaced by U+FFFD instead of throwing.
std::string DumpJson(const Json& json);

}  // namespace ng
