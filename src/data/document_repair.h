// Repairs of a loaded document that need no guessing: values that can only
// have one sensible meaning are put right, anything else is left for the
// checker to refuse.
#pragma once

#include <string>
#include <vector>

#include "data/config_records.h"

namespace ng {

// Game data: the current gate clamped into 1 … the gates passed + 1 (and the
// last gate), a negative coin balance or slot count raised to 0. Each change
// as "member old → new".
std::vector<std::string> RepairDocument(ConfigManager& root);

// Other documents have nothing that can be repaired without guessing.
template <class Root>
std::vector<std::string> RepairDocument(Root&) {
  return {};
}

}  // namespace ng
