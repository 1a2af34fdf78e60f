// The settings database: any file in its place opens (damaged ones are moved
// aside for an empty store), reads never fail loudly, and a committed write
// reads back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "platform/io/stored_settings.h"

namespace ng::fuzz {
namespace {

ScratchFolder* scratch = nullptr;

// The store's folder, emptied of the last run's file, logs and moved-aside copies.
std::string FreshStoreFolder() {
  const std::string folder = *scratch / "store";
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  Require(CreateDirectories(folder), "create the store folder");
  return folder;
}

}  // namespace
}  // namespace ng::fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ng::fuzz::scratch = &ng::fuzz::StartHarness();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace ng;
  using fuzz::Require;
  const std::string path = fuzz::FreshStoreFolder() + "/settings.sqlite";
  fuzz::WriteInput(path, data, size);
  Require(StoredSettings::Open(path), "any file opens as a store");

  // Keys the game reads, whatever the file held under them.
  StoredSettings::HasKey("collectedStars");
  StoredSettings::GetInt("collectedStars", -1);
  StoredSettings::GetFloat("BGMV", 0.5f);
  StoredSettings::GetString("PlayerName", "nobody");

  if (StoredSettings::SetInt("collectedStars", 1234)) Require(StoredSettings::GetInt("collectedStars") == 1234, "int read back");
  if (StoredSettings::SetFloat("BGMV", 0.25f)) Require(StoredSettings::GetFloat("BGMV") == 0.25f, "float read back");
  if (StoredSettings::SetString("PlayerName", std::string_view("n\0g", 3)))
    Require(StoredSettings::GetString("PlayerName") == std::string_view("n\0g", 3), "string read back");
  if (StoredSettings::DeleteKey("collectedStars")) Require(!StoredSettings::HasKey("collectedStars"), "deleted");
  StoredSettings::Save();
  StoredSettings::Close();
  return 0;
}
