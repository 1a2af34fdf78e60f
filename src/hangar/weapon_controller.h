// The weapon loadout: mounts the saved weapon items on the craft and restores
// its equipped body at start-up, fills the hangar's weapon panel, and records
// weapons dropped onto or taken off the craft frame.
#pragma once

#include <vector>

#include "data/config_records.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"

namespace ng {

// Which template to mount for one weapon type.
struct WeaponPref {
  WeaponType weaponType = WeaponType::ShortLazer;
  Ref<SceneObject> weapon;
};

class WeaponController : public Behaviour {
 public:
  NG_CLONEABLE(WeaponController)

  // Set in the scene.
  std::vector<Ref<SceneObject>> Weapons;       // panel templates; entry k - 1 belongs to slot k
  std::vector<Ref<SceneObject>> weaponparent;  // panel slots "w<k>", each with a text child "Item_Name"
  std::vector<WeaponPref> WeaponPrefs;         // at most one entry per type

  static inline Singleton<WeaponController> _instance;
  // The singleton, or nullptr.
  static WeaponController* Instance() { return _instance.get(); }

  // Once the documents are loaded: mounts the saved items, then fills the panel.
  void ConfigInit();
  // Mounts every saved weapon item and restores the equipped craft body.
  void PlayerWeaponLoadOn();
  // A fresh copy of each panel template in its slot.
  void InitWeeapons();
  // A fresh copy of `Weapons` entry `type` - 1 in `slot`.
  void LoadWeaponOnPanel(Transform* slot, int type);
  // Mounts a panel copy dropped on the frame and records it as a new level-1 item.
  void GetOnLoad(SceneObject* weapon);
  // Removes the weapon's item; the caller destroys the object.
  void GetUnLoad(SceneObject* weapon);
  // Refills slot `type` and mounts `weapon` at the frame's default spot.
  void DefaultGetOnLoad(SceneObject* weapon, int type);

 protected:
  void Awake() override;

 private:
  // Replaces the craft's body with a copy of the one wearing the equipped skin.
  void RestoreCraftBody();
  // A fresh, active copy of `Weapons` entry `type` - 1 in `slot`; none (logged) without one.
  SceneObject* SpawnOnPanel(Transform* slot, int type);
};

}  // namespace ng
