// Protocol Buffers form of the configuration documents (messages in
// data/proto/config_documents.proto). Defined for the seven document roots.
#pragma once

#include <string>
#include <string_view>

#include "data/config_records.h"

namespace ng {

// The document as serialized message bytes.
template <class Root>
std::string EncodeProtobuf(const Root& root);

// Decodes serialized message bytes; throws FormatError when they are not a valid message.
template <class Root>
Root DecodeProtobuf(std::string_view bytes);

}  // namespace ng
