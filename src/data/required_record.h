// Lookups of records that a complete document must hold. A missing one means
// the document breaks its contract, so it fails loudly instead of yielding a
// made-up record.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "data/config_records.h"

namespace ng {

// The first record with `id`; throws std::out_of_range naming `document` when there is none.
template <class T>
T& RequireByID(ConfigBase<T>& root, int32_t id, std::string_view document) {
  if (T* record = root.SearchByID(id)) return *record;
  throw std::out_of_range(std::string(document) + " has no record with ID " + std::to_string(id));
}

// The first record named `nickname`; throws std::out_of_range naming `document` when there is none.
template <class T>
T& RequireByNickName(ConfigBase<T>& root, const std::string& nickname, std::string_view document) {
  if (T* record = root.SearchByNickName(nickname)) return *record;
  throw std::out_of_range(std::string(document) + " has no record named \"" + nickname + "\"");
}

}  // namespace ng
