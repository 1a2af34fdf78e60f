// The upload record: {"playerId":…,"name":…,"score":…,"scoreEndless":…}.
#pragma once

#include <string_view>

#include "online/info.h"

namespace ng::server {

// The record in `json`, its name trimmed; throws a 400 RequestError unless `json` is exactly one
// object of those four members (strings and integers, no more, none twice) with a valid player id
// and name and scores from 0 to 2^31-1.
Info ParseUploadRecord(std::string_view json);

}  // namespace ng::server
