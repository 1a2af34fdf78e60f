// The one way the game loads and saves documents: a singleton that owns one
// container per kind and sends every request to the selected kind. Callers
// select PLOVER_JSON right before each load or save:
//
//   ConfigContainerFactory::GetInstance(DataContainerType::PLOVER_JSON)->SaveToDisk(path, *root);
#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/config_container.h"

namespace ng {

class ConfigContainerFactory {
 public:
  // The singleton (never null), created on first call, with `type` made the default kind.
  static ConfigContainerFactory* GetInstance(DataContainerType type);
  // Forgets the singleton and its containers (tests).
  static void ResetForTests();

  // Creates the container of `type` if there is none yet and makes `type` the
  // default; returns this factory.
  ConfigContainerFactory* SetLoader(DataContainerType type);

  // The document at `path` through the default container; null when nothing was loaded.
  template <class T>
  std::unique_ptr<T> LoadConfig(const std::string& path) {
    return Default().LoadConfig<T>(path);
  }
  // Replaces the document at `path` with `root`; false (logged) on failure.
  template <class T>
  bool SaveToDisk(const std::string& path, const T& root) {
    return Default().SaveToDisk(path, root);
  }
  // Queues the document at `path` for the background writer; see IConfigContainer.
  template <class T>
  bool SaveToDiskLater(const std::string& path, const T& root) {
    return Default().SaveToDiskLater(path, root);
  }
  // True if no document is at `path` afterwards.
  bool DeleteFromDisk(const std::string& path);

  std::map<DataContainerType, std::unique_ptr<IConfigContainer>> loader;
  DataContainerType DefaultContainer = DataContainerType::PLOVER_JSON;

 private:
  ConfigContainerFactory() = default;
  IConfigContainer& Default();

  static std::unique_ptr<ConfigContainerFactory> instance;
};

}  // namespace ng
