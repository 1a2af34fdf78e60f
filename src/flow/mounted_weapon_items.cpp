// The ConfigDataReaderWriter operations on the weapon-item document that take
// a mounted weapon object: its Weapon component names the kind and item flag.
// Reading a combat component keeps them out of the data library.
#include <optional>
#include <string_view>

#include "combat/weapon.h"
#include "data/config_data_reader_writer.h"
#include "data/document_records.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"

namespace ng {
namespace {

struct MountedItem {
  PlayerWeapon& record;
  size_t index;
};

// The item of a mounted weapon object; logs and gives none when the object has
// no Weapon or its flag is not among its kind's items.
std::optional<MountedItem> FindMounted(SceneObject* weapon, std::string_view operation) {
  const Weapon* data = weapon ? weapon->GetComponent<Weapon>() : nullptr;
  if (!data) {
    Log::Error(std::string(operation) + ": the object has no Weapon");
    return std::nullopt;
  }
  PlayerWeapon& record = WeaponItems(data->weaponType);
  if (std::optional<size_t> index = IndexOfFlag(record, data->dicFlag)) return MountedItem{record, *index};
  Log::Error(std::string(operation) + ": no " + ToString(data->weaponType) + " item with flag " +
             std::to_string(data->dicFlag));
  return std::nullopt;
}

template <class T>
void EraseAt(std::vector<T>& list, size_t index) {
  if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

void ConfigDataReaderWriter::SaveLevel(SceneObject* weapon, int level) {
  std::optional<MountedItem> item = FindMounted(weapon, "SaveLevel");
  if (!item) return;
  item->record.leveList[item->index] = level;
  SaveWeaponItems();
}

void ConfigDataReaderWriter::SavePos(SceneObject* weapon, Vector3 position) {
  std::optional<MountedItem> item = FindMounted(weapon, "SavePos");
  if (!item) return;
  item->record.postion.at(item->index) = position;
  SaveWeaponItems();
}

void ConfigDataReaderWriter::RemoveWeaponItem(SceneObject* weapon) {
  std::optional<MountedItem> item = FindMounted(weapon, "RemoveWeaponItem");
  if (!item) return;
  EraseAt(item->record.flag, item->index);
  EraseAt(item->record.leveList, item->index);
  EraseAt(item->record.postion, item->index);
  EraseAt(item->record.scale, item->index);
  SaveWeaponItems();
}

}  // namespace ng
