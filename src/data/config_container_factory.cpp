/*
 * Creates containers on demand and forwards requests to the kind selected last, a choice shared by
 * all users of the singleton.
 */
#include "data/config_container_factory.h"

namespace ng {

std::unique_ptr<ConfigContainerFactory> ConfigContainerFactory::instance;

ConfigContainerFactory* ConfigContainerFactory::GetInstance(DataContainerType type) {
  if (!instance) instance.reset(new ConfigContainerFactory());
  return instance->SetLoader(type);
}

void ConfigContainerFactory::ResetForTests() { instance.reset(); }

ConfigContainerFactory* ConfigContainerFactory::SetLoader(DataContainerType type) {
  // Indexing adds a null entry for a new kind; the reference lets the code below fill it in place.
  auto& container = loader[type];
  if (!container) {
    if (type == DataContainerType::PROTOBUF)
      container = std::make_unique<ProtobufContainer>();
    else
      container = std::make_unique<PloverJsonContainer>();
  }
  DefaultContainer = type;
  return this;
}

bool ConfigContainerFactory::DeleteFromDisk(const std::string& path) { return Default().DeleteFromDisk(path); }

// Selecting the current default again changes nothing but creates its container if missing.
IConfigContainer& ConfigContainerFactory::Default() { return *SetLoader(DefaultContainer)->loader[DefaultContainer]; }

}  // namespace ng
