/*
 * Builds the numbered keys and reads the settings whose absence has a meaning. Reading leaves the
 * settings alone, except that EnsureLanguage and InstallationId store a value when they find none
 * they can use.
 */
#include "data/stored_keys.h"

#include <random>

#include "platform/io/stored_settings.h"

namespace ng {
namespace {

std::string Composed(std::string_view stem, int n) {
  std::string key(stem);
  key += std::to_string(n);
  return key;
}

}  // namespace

std::string StoredKeys::WeaponLevel(int n) { return Composed("weaponlevel", n); }
std::string StoredKeys::Price(int n) { return Composed("price", n); }
std::string StoredKeys::SellPrice(int n) { return Composed("sellprice", n); }

std::string StoredKeys::Language() { return StoredSettings::GetString(kLanguage); }

std::string StoredKeys::EnsureLanguage() {
  // Tests for the key, not its text: a stored empty language stays as it is.
  if (!StoredSettings::HasKey(kLanguage)) StoredSettings::SetString(kLanguage, kChinese);
  return Language();
}

bool StoredKeys::IsSoundOn() { return StoredSettings::GetString(kSound) != kOff; }
bool StoredKeys::IsMusicOn() { return StoredSettings::GetString(kMusic) != kOff; }

GameType StoredKeys::ReadGameType() {
  return StoredSettings::GetInt(kGameType) == 0 ? GameType::Normal : GameType::Endless;
}

bool StoredKeys::IsEndlessUnlocked() { return StoredSettings::HasKey(kUnlock); }

std::string StoredKeys::InstallationId() {
  std::string id = StoredSettings::GetString(kInstallId);
  // Only the length is checked; a value of another length is replaced by a new id.
  if (id.size() == 32) return id;
  // Not the game's seeded Random: two installs run with the same --seed must differ.
  std::random_device entropy;
  static constexpr char kHex[] = "0123456789abcdef";
  id.clear();
  while (id.size() < 32) {
    // Each draw yields eight digits, lowest four bits first, so four draws fill the 32.
    unsigned bits = entropy();
    for (int i = 0; i < 8; ++i, bits >>= 4) id += kHex[bits & 15u];
  }
  StoredSettings::SetString(kInstallId, id);
  StoredSettings::Save();
  return id;
}

}  // namespace ng
