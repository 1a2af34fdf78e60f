// JSON encoding of the configuration documents: {"ConfigList":[record, ...]},
// each record an object whose members follow field order, ID and NickName
// first; enumerations are integers, vectors {x,y,z}, colours {r,g,b,a}.
#pragma once

#include <string>
#include <string_view>

#include "data/config_records.h"
#include "platform/io/json.h"

namespace ng {

// The document as a JSON value. Defined for the seven document roots;
// config_json_codec.h defines all four for any other root.
template <class Root>
Json ConfigToJson(const Root& root);

// Reads a document value. A member missing from a record keeps its new-record
// value; unknown members are ignored. Throws FormatError when a member has the
// wrong type or an integer does not fit 32 bits.
template <class Root>
Root ConfigFromJson(const Json& document);

// The document as compact JSON text, floats in their shortest exact form.
template <class Root>
std::string DumpConfig(const Root& root);

// Parses document text; throws FormatError for malformed JSON or members.
template <class Root>
Root ParseConfig(std::string_view text);

}  // namespace ng
