// Document containers: each turns a document path into a loaded root and back.
// The JSON container keeps documents of the writable and shipped folders as
// Base64 cipher text and still reads plain JSON; the Protocol Buffers
// container stores plain message bytes.
//
// Loading never throws: bad Base64, wrong key, damaged or malformed text end
// at the container boundary as a logged "none".
#pragma once

#include <memory>
#include <string>
#include <variant>

#include "data/config_records.h"

namespace ng {

enum class DataContainerType : int32_t { PLOVER_JSON = 0, PROTOBUF = 1 };

// One of the seven document roots, to fill or to write.
using ConfigRootRef = std::variant<ConfigManager*, ConfigEnemyCrash*, ConfigEnemyDance*, ConfigWeapon*,
                                   PlayerWeaponDataBase*, ConfigCraft*, ConfigLanguage*>;
using ConfigRootView = std::variant<const ConfigManager*, const ConfigEnemyCrash*, const ConfigEnemyDance*,
                                    const ConfigWeapon*, const PlayerWeaponDataBase*, const ConfigCraft*,
                                    const ConfigLanguage*>;

class IConfigContainer {
 public:
  virtual ~IConfigContainer() = default;

  // The document at `path` as a new root; null (logged) when it cannot be read or parsed.
  template <class Root>
  std::unique_ptr<Root> LoadConfig(const std::string& path) {
    auto root = std::make_unique<Root>();
    if (!LoadConfig(ConfigRootRef(root.get()), path)) return nullptr;
    return root;
  }
  // Fills `root` from the document at `path`; false (logged) when nothing was loaded.
  virtual bool LoadConfig(ConfigRootRef root, const std::string& path) = 0;
  // Deletes the document at `path`; true if no file is there afterwards.
  virtual bool DeleteFromDisk(const std::string& path) = 0;
  // Replaces the document at `path` with `root`; false (logged) on failure.
  template <class Root>
  bool SaveToDisk(const std::string& path, const Root& root) {
    return SaveToDisk(path, ConfigRootView(&root));
  }
  virtual bool SaveToDisk(const std::string& path, ConfigRootView root) = 0;
  // As SaveToDisk, but the file is replaced on the background writer (whose
  // outcomes tell whether it reached the disk); false (logged) when `root`
  // cannot be encoded, and nothing is queued then.
  template <class Root>
  bool SaveToDiskLater(const std::string& path, const Root& root) {
    return SaveToDiskLater(path, ConfigRootView(&root));
  }
  bool SaveToDiskLater(const std::string& path, ConfigRootView root);
  // The file `path` expands to and the bytes a save of `root` puts there;
  // false (logged) when `root` cannot be encoded.
  virtual bool Encode(const std::string& path, ConfigRootView root, std::string& file, std::string& bytes) = 0;
};

class ConfigContainerBase : public IConfigContainer {
 public:
  // Reads the document text at the expanded `path`, deciphered when the path
  // lies in the writable folder or a "StreamingAssets" folder and the text is
  // Base64 (plain JSON is taken as it stands). False (logged) when no file is
  // there; `text` then keeps its value. Throws CipherError for Base64 that
  // does not decipher.
  virtual bool LoadText(const std::string& path, std::string& text);
  // Replaces the file at the expanded `path` atomically with `text`,
  // enciphered under the same rule as LoadText. False (logged) on failure;
  // the old file is then intact. Throws CipherError without a usable key.
  virtual bool SaveText(const std::string& path, const std::string& text);
  bool DeleteFromDisk(const std::string& path) override;

 protected:
  // `text` as the file at the expanded `path` stores it (see LoadText).
  static std::string DiskBytes(const std::string& expandedPath, const std::string& text);
};

class PloverJsonContainer : public ConfigContainerBase {
 public:
  using IConfigContainer::LoadConfig;
  using IConfigContainer::SaveToDisk;
  bool LoadConfig(ConfigRootRef root, const std::string& path) override;
  // Writes the root as compact JSON through SaveText.
  bool SaveToDisk(const std::string& path, ConfigRootView root) override;
  bool Encode(const std::string& path, ConfigRootView root, std::string& file, std::string& bytes) override;
};

class ProtobufContainer : public ConfigContainerBase {
 public:
  using IConfigContainer::LoadConfig;
  using IConfigContainer::SaveToDisk;
  // None for a missing or empty file.
  bool LoadConfig(ConfigRootRef root, const std::string& path) override;
  bool SaveToDisk(const std::string& path, ConfigRootView root) override;
  bool Encode(const std::string& path, ConfigRootView root, std::string& file, std::string& bytes) override;
};

}  // namespace ng
