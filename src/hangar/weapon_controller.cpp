/*
 * Keeps weapons in two places: copies mounted under the craft, which are backed by saved items,
 * and level-1 copies in the panel slots, which have none. Start-up builds the first group from the
 * document and the second from the panel templates, so the document must be loaded before
 * ConfigInit. Mounting a panel copy gives it a flag, writes its item and moves it to the craft.
 * That flag is what later upgrades and sales use to find the item.
 */
#include "hangar/weapon_controller.h"

#include <string>

#include "combat/coin_collector.h"
#include "combat/player.h"
#include "combat/speed_up.h"
#include "combat/weapon.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "hangar/craft_bodies.h"
#include "hangar/up_grade_controller.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/ui/text.h"

namespace ng {
namespace {

using RW = ConfigDataReaderWriter;

// Saved depths beyond this come from a drop that the editor had not yet
// pulled onto the frame's plane.
constexpr float kDeepestSavedDepth = 7.2f;
const Vector3 kPanelScale{23, 24, 5};
const Vector3 kPanelPosition{0, 72, -8};
const Vector3 kDefaultMountPosition{0, 0.2f, 1.92396f};

// Guards the per-kind document calls when a weapon is mounted or taken off.
bool IsWeaponKind(WeaponType kind) {
  const int value = static_cast<int>(kind);
  return value >= 0 && value <= 9;
}

SceneObject* Craft() { return Player::instance ? Player::instance->gameObject() : nullptr; }

// Colours a weapon for `level` through the upgrade controller, if there is one.
void Dress(SceneObject* weapon, WeaponType kind, int level) {
  if (UpGradeController* upgrades = UpGradeController::Instance()) upgrades->AppearanceUpdate(weapon, kind, level);
}

// A copy without a Weapon counts as ShortLazer, so a panel slot still gets a colour and a name.
// The pointer itself must not be null.
WeaponType KindOf(const SceneObject* weapon) {
  const Weapon* data = weapon->GetComponent<Weapon>();
  return data ? data->weaponType : WeaponType::ShortLazer;
}

}  // namespace

void WeaponController::Awake() { _instance.Claim(this); }

void WeaponController::ConfigInit() {
  PlayerWeaponLoadOn();
  InitWeeapons();
}

void WeaponController::PlayerWeaponLoadOn() {
  Log::Info("---PlayerWeaponLoadOn---");
  SceneObject* craft = Craft();
  if (!craft) {
    Log::Error("PlayerWeaponLoadOn: there is no craft to mount the weapons on");
    return;
  }
  for (const WeaponPref& pref : WeaponPrefs) {
    if (!pref.weapon) continue;
    const WeaponType t = pref.weaponType;
    // The index counts items within one type and restarts for each entry, so a second entry for
    // the same type would mount the same items twice.
    const int n = RW::GetWeaponOnLoadCountByType(t);
    for (int i = 0; i < n; ++i) {
      SceneObject* copy = Instantiate(pref.weapon.get(), craft);
      Transform* placed = copy->transform();
      Vector3 position = RW::GetWeaponPos(t, i);
      // A saved depth of 8 is replaced, while exactly 7.2 is kept. Only the copy is corrected; the
      // document keeps its value.
      if (position.z > kDeepestSavedDepth) position.z = GameController::layerNum + 7;
      placed->SetLocalPosition(position);
      placed->SetLocalScale(RW::GetWeaponScale(t, i));
      placed->SetLocalRotation(Quaternion::identity());

      const int level = RW::GetWeaponLevel(t, i);
      // Stats are looked up from the document for the saved level, so the item needs to hold no
      // more than the level. The flag ties this copy to its item.
      if (Weapon* data = copy->GetComponent<Weapon>()) {
        data->level = level;
        data->dicFlag = RW::GetWeaponFlagByOder(t, i);
        data->shootRate = RW::GetWeaponShootRate(t, level);
        data->damage = RW::GetWeaponDamage(t, level);
      }
      copy->SetActive(true);
      if (t == WeaponType::CoinCollection) {
        if (auto* magnet = copy->GetComponentInChildren<CoinCollector>(true)) magnet->radius = level * 1.5f;
      } else if (t == WeaponType::SpeedUp) {
        if (auto* boost = copy->GetComponentInChildren<SpeedUp>(true)) boost->UpdateSpeed(level, 0);
      }
      Dress(copy, t, level);
    }
  }
  RestoreCraftBody();
}

// Leaves the current body on when the player, the canvas, its craft list or a body with the
// equipped skin is missing.
void WeaponController::RestoreCraftBody() {
  Player* player = Player::instance.get();
  UICanvas* hangar = UICanvas::Instance();
  if (!player || !hangar || !hangar->CraftContent) return;
  SceneObject* found = BodyWithSkin(hangar->CraftContent.get(), RW::GetEquipSkin());
  if (!found) return;

  WearCraftBody(*player, *found);
}

void WeaponController::InitWeeapons() {
  // Counts from 1 because slot k takes template k - 1. An empty slot or a missing template is
  // skipped and the rest are still filled.
  for (size_t k = 1; k <= weaponparent.size(); ++k) {
    SceneObject* slot = weaponparent[k - 1].get();
    if (!slot) continue;
    SceneObject* copy = SpawnOnPanel(slot->transform(), static_cast<int>(k));
    if (!copy) continue;
    const WeaponType kind = KindOf(copy);
    Dress(copy, kind, 1);
    SceneObject* label = slot->Find("Item_Name");
    if (Text* text = label ? label->GetComponent<Text>() : nullptr) text->text = RW::GetWeaponNameByType(kind);
  }
}

// Sets no name label, unlike the first fill: the slot keeps the label it was given then.
void WeaponController::LoadWeaponOnPanel(Transform* slot, int type) {
  SceneObject* copy = SpawnOnPanel(slot, type);
  if (!copy) return;
  Log::Info("LoadWeaponOnPanel...");
  Dress(copy, KindOf(copy), 1);
}

SceneObject* WeaponController::SpawnOnPanel(Transform* slot, int type) {
  // The range is tested before the entry is read, so type 0 never reaches index -1. A null entry
  // is refused in the same way.
  if (!slot || type < 1 || static_cast<size_t>(type) > Weapons.size() || !Weapons[type - 1]) {
    Log::Error("LoadWeaponOnPanel: no panel weapon for slot " + std::to_string(type));
    return nullptr;
  }
  SceneObject* copy = Instantiate(Weapons[type - 1].get(), slot->gameObject());
  copy->transform()->SetLocalScale(kPanelScale);
  copy->transform()->SetLocalPosition(kPanelPosition);
  copy->SetActive(true);
  return copy;
}

// Turns a panel copy into an owned level-1 weapon. It charges nothing; Purchase does that
// afterwards and relies on the item being counted already.
void WeaponController::GetOnLoad(SceneObject* weapon) {
  SceneObject* craft = Craft();
  if (!weapon || !craft) return;
  // Parented first, because the position and scale recorded below are relative to the craft.
  weapon->SetParent(craft, true);
  Weapon* data = weapon->GetComponent<Weapon>();
  if (!data) {
    Log::Error("GetOnLoad: " + weapon->name() + " has no Weapon");
    return;
  }
  const WeaponType t = data->weaponType;
  Log::Info("GetOnLoad weaponType: " + ToString(t));
  // A kind outside 0 to 9 stays attached to the craft but gets no flag and no item.
  if (!IsWeaponKind(t)) return;
  Log::Info("id : " + ToString(t) + " weaponType : " + ToString(t));
  data->shootRate = RW::GetWeaponShootRate(t, 1);
  data->damage = RW::GetWeaponDamage(t, 1);
  Log::Info("-- ---" + std::to_string(data->damage));

  // One past the kind's last flag, so a last flag of 4 gives 5. The object and its item must carry
  // the same number, or later lookups would miss.
  const int flag = RW::GetLastWeaponFlag(t) + 1;
  data->dicFlag = flag;
  data->level = 1;
  RW::AddWeaponItem(t, flag, 1, weapon->transform()->localPosition(), weapon->transform()->localScale());
  if (t == WeaponType::SpeedUp) {
    if (auto* boost = weapon->GetComponentInChildren<SpeedUp>(true)) boost->UpdateSpeed(1, 0);
  }
}

// A null object, one without a Weapon or one of an unknown kind is ignored.
void WeaponController::GetUnLoad(SceneObject* weapon) {
  const Weapon* data = weapon ? weapon->GetComponent<Weapon>() : nullptr;
  if (data && IsWeaponKind(data->weaponType)) RW::RemoveWeaponItem(weapon);
}

void WeaponController::DefaultGetOnLoad(SceneObject* weapon, int type) {
  const bool slotExists = type >= 1 && static_cast<size_t>(type) <= weaponparent.size() && weaponparent[type - 1];
  // The refill comes first and does not depend on the weapon or craft, so the slot gets its new
  // copy even when nothing can be mounted.
  if (slotExists) LoadWeaponOnPanel(weaponparent[type - 1]->transform(), type);
  SceneObject* craft = Craft();
  if (!weapon || !craft) return;
  // Placed first, so that the new item records the default spot.
  weapon->SetParent(craft, true);
  // Set after parenting, since the spot is measured from the craft.
  weapon->transform()->SetLocalPosition(kDefaultMountPosition);
  GetOnLoad(weapon);
}

}  // namespace ng
