// The coin side of the upgrade economy: buying, upgrading and selling weapons.
#include <string>

#include "combat/coin_collector.h"
#include "combat/speed_up.h"
#include "data/config_data_reader_writer.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/widget_access.h"
#include "hangar/up_grade_controller.h"
#include "hangar/up_grade_prices.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/io/stored_settings.h"

namespace ng {
namespace {

using RW = ConfigDataReaderWriter;

int StoredCoins() { return StoredSettings::GetInt(StoredKeys::kCollectedStars); }

void ShowTip(const std::string& label) {
  if (UICanvas* canvas = UICanvas::Instance()) canvas->Tips(label);
}

// Too few coins: the tip offers a rewarded advert for coins.
void RefuseForCoins() {
  GameController::ADCallBackId = 3;
  ShowTip(UICanvas::CrystalNotEnough);
}

}  // namespace

// Buying, upgrading and selling all end here, which keeps the label, the stored setting and the
// document equal. There is no range check: Purchase and LevelUp compare coins with the price
// before they charge.
void UpGradeController::StoreCoins(int coins) {
  widgets::SetText(numberOfStar, std::to_string(coins));
  StoredSettings::SetInt(StoredKeys::kCollectedStars, coins);
  RW::SetCurCoin(coins);
}

// Runs after the weapon's item has been recorded, so the mounted count already includes it. Coins
// are checked before slots, so a player short of both gets the coins tip. A refusal leaves the
// weapon and its item in place; undoing the mount is up to the caller.
bool UpGradeController::Purchase() {
  const int mounted = RW::GetWeaponOnLoadCount();
  const int slots = RW::GetWeaponCaveLimt();
  Log::Info("---purchase---has weapon num : " + std::to_string(mounted - 1));
  SceneObject* weapon = selectedWeapon.get();
  Weapon* data = upgrade_prices::WeaponOf(weapon);
  if (!data) {
    Log::Error("Purchase: no weapon selected");
    return false;
  }
  const int coins = StoredCoins();
  const int price = RW::GetWeaponStartPurchasePrice(data->weaponType);
  Log::Info("买价 ： " + std::to_string(price));
  if (coins < price) {
    Log::Info("没钱了...");
    RefuseForCoins();
    return false;
  }
  // The new weapon is taken off the count before comparing. With 5 slots, a count of 5 means 4
  // earlier weapons and passes, while a count of 6 means 5 earlier ones and is refused.
  if (mounted - 1 < slots) {
    Log::Info("Purchase: " + weapon->name());
    StoreCoins(coins - price);
    return true;
  }
  Log::Info("当前装备数量已到上限！");
  ShowTip(UICanvas::CaveMax);
  GameController::ADCallBackId = 4;
  return false;
}

void UpGradeController::UpGradeWeapon() {
  Weapon* data = upgrade_prices::WeaponOf(selectedWeapon.get());
  if (!data) return;
  if (data->dicFlag <= 0) {
    // A panel copy has no item to save a level in.
    Log::Warning("UpGradeWeapon: " + selectedWeapon->name() + " is not mounted");
    return;
  }
  const int level = upgrade_prices::ItemLevel(*data);
  const int price = upgrade_prices::UpgradePriceOf(data->weaponType, level);
  const int coins = StoredCoins();
  // Level 4 is the last that can be raised from here. LevelUp tests again against levelimt, so a
  // lower limit still stops the upgrade.
  if (level <= 4 && coins >= price) {
    Log::Info("星星足够 执行升级！");
    // The charge is the price just checked, whatever the labels last showed.
    data->levelPrice = price;
    LevelUp(selectedWeapon.get());
  } else if (level >= 5) {
    ShowTip(UICanvas::LevelMax);
  } else {
    Log::Info("--" + std::to_string(coins) + "   --" + std::to_string(price));
    Log::Info("星星不足 升级失败！");
    RefuseForCoins();
  }
}

// Expects levelPrice to hold the price of the current level, as UpGradeWeapon sets it. Both
// refusals return before anything is changed, so a failed upgrade costs nothing.
void UpGradeController::LevelUp(SceneObject* weapon) {
  Weapon* data = upgrade_prices::WeaponOf(weapon);
  if (!data) return;
  const WeaponType kind = data->weaponType;
  const int level = data->level;
  if (level <= 0 || level >= levelimt) {
    Log::Info("已满级！");
    ShowTip(UICanvas::LevelMax);
    return;
  }
  if (StoredCoins() < data->levelPrice) {
    // Never charge below zero.
    RefuseForCoins();
    return;
  }
  const int next = level + 1;
  CurrentUpdate(next);
  // Charged before the prices move on to the next level, so the amount taken is the one checked
  // above.
  StarsUpdate(weapon, true);
  PriceUpdate(next);
  SellPriceUpdate(next);
  AppearanceUpdate(weapon, kind, next);
  Log::Info("升级成功！");
  data->level = next;
  if (kind == WeaponType::SpeedUp) {
    Log::Info("---升级思必得---");
    if (auto* boost = weapon->GetComponentInChildren<SpeedUp>(true)) boost->UpdateSpeed(next, 0);
  } else if (kind == WeaponType::CoinCollection) {
    Log::Info("---升级拾金不昧---");
    // The same rule as at mounting: level 3 gives a radius of 4.5.
    if (auto* magnet = weapon->GetComponentInChildren<CoinCollector>(true)) magnet->radius = next * 1.5f;
  }
  data->shootRate = RW::GetWeaponShootRate(kind, next);
  data->damage = RW::GetWeaponDamage(kind, next);
  Log::Info("Damage : " + std::to_string(data->damage));
  // The saved level is what the loadout reads when it mounts the item again, and what ItemLevel
  // bases later prices on.
  RW::SaveLevel(weapon, next);
}

// Takes the amount from the weapon's own price fields, so the caller must set them first.
void UpGradeController::StarsUpdate(SceneObject* weapon, bool isLevelUp) {
  Weapon* data = upgrade_prices::WeaponOf(weapon);
  if (!data) return;
  if (isLevelUp) {
    StoreCoins(StoredCoins() - data->levelPrice);
    Log::Info("---StarsUpdate---");
  } else {
    Log::Info("---StarsUpdate sell---" + std::to_string(data->sellPrice));
    StoreCoins(StoredCoins() + data->sellPrice);
  }
}

void UpGradeController::Sell() {
  SceneObject* weapon = selectedWeapon.get();
  Weapon* data = upgrade_prices::WeaponOf(weapon);
  if (!data) {
    Log::Info("当前没有装备可出售");
    return;
  }
  if (data->dicFlag <= 0) {
    // A panel copy is not the player's to sell.
    Log::Warning("Sell: " + weapon->name() + " is not mounted");
    return;
  }
  // Credit what the weapon's item is worth now.
  data->sellPrice = upgrade_prices::SalePriceOf(data->weaponType, upgrade_prices::ItemLevel(*data));
  StarsUpdate(weapon, false);
  if (data->weaponType == WeaponType::SpeedUp) {
    // Passes 1 here, where mounting and upgrading pass 0. It has to run before the weapon is
    // destroyed, since the boost is found through it.
    if (auto* boost = weapon->GetComponentInChildren<SpeedUp>(true)) boost->UpdateSpeed(data->level, 1);
  }
  // The item is removed while the object still exists, because the call needs the weapon. The
  // selection is cleared next, so nothing keeps pointing at the destroyed object.
  RW::RemoveWeaponItem(weapon);
  selectedWeapon = nullptr;
  DestroyImmediate(weapon);
  ResetText();
  if (UICanvas* canvas = UICanvas::Instance()) {
    // Counted after the removal, so the label already shows the freed slot.
    widgets::SetText(canvas->weaponOnAndLimt,
                     std::to_string(RW::GetWeaponOnLoadCount()) + "/" + std::to_string(RW::GetWeaponCaveLimt()));
    widgets::Show(canvas->selectFrame, false);
  }
  Log::Info("出售成功");
}

}  // namespace ng
