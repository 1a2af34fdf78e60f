// The seven document roots, picked by one input byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "data/config_records.h"

namespace ng::fuzz {

// File names in the order of the roots below.
inline constexpr std::array<const char*, 7> kDocumentFiles = {
    "KestrelConfig.json",        "EnemyCrashConfig.json", "EnemyDanceConfig.json", "WeaponConfig.json",
    "PlayerWeaponDataBase.json", "PlayerCraft.json",      "ConfigLang.json"};

// Calls visit(std::type_identity<Root>{}) for the root `pick` selects (modulo seven).
template <class Visit>
void VisitRoot(uint8_t pick, Visit&& visit) {
  switch (pick % kDocumentFiles.size()) {
    case 0: return visit(std::type_identity<ConfigManager>{});
    case 1: return visit(std::type_identity<ConfigEnemyCrash>{});
    case 2: return visit(std::type_identity<ConfigEnemyDance>{});
    case 3: return visit(std::type_identity<ConfigWeapon>{});
    case 4: return visit(std::type_identity<PlayerWeaponDataBase>{});
    case 5: return visit(std::type_identity<ConfigCraft>{});
    default: return visit(std::type_identity<ConfigLanguage>{});
  }
}

// The file name of `Root`'s document.
template <class Root>
const char* DocumentFileOf() {
  const char* name = nullptr;
  for (uint8_t pick = 0; pick < kDocumentFiles.size(); ++pick)
    VisitRoot(pick, [&](auto root) {
      if (std::is_same_v<typename decltype(root)::type, Root>) name = kDocumentFiles[pick];
    });
  return name;
}

// Splits a harness input: the first byte picks the root, the rest is the
// document; calls check(std::type_identity<Root>{}, document). Empty inputs are skipped.
template <class Check>
void CheckAsPickedRoot(const uint8_t* data, size_t size, Check&& check) {
  if (size == 0) return;
  const std::string document(reinterpret_cast<const char*>(data) + 1, size - 1);
  VisitRoot(data[0], [&](auto root) { check(root, document); });
}

}  // namespace ng::fuzz
