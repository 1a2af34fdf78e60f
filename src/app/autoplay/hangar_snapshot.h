// What a shopping bot can see of the hangar between two gestures: coins,
// mounted weapons, slots and skins. Comparing two snapshots names what a
// gesture bought, upgraded, sold or changed, and what it cost.
#pragma once

#include <string>
#include <vector>

#include "data/config_records.h"

namespace ng::app {

struct MountedWeapon {
  WeaponType kind = WeaponType::ShortLazer;
  int flag = 0;
  int level = 1;
};

struct SkinState {
  bool owned = false;
  int level = 1;
  int price = 0;
};

struct HangarSnapshot {
  int coins = 0;
  int slots = 0;
  CraftSkin worn = CraftSkin::One;
  std::vector<MountedWeapon> weapons;  // kind order, then flag order
  SkinState skins[3];

  // The hangar as the documents hold it now.
  static HangarSnapshot Take();
};

// One thing a shopping gesture did: "buy", "upgrade", "sell", "buySkin",
// "wearSkin", "levelSkin", or "unexplained" when the coins moved without one.
struct ShopAction {
  std::string action;
  std::string item;  // weapon kind or skin name
  int level = 0;     // the level reached (weapons and skins), 0 otherwise
  int price = 0;     // coins paid (negative: received)
};

// What changed from `before` to `after`.
std::vector<ShopAction> Changes(const HangarSnapshot& before, const HangarSnapshot& after);

// Price of the next level of a skin at `level`.
int SkinLevelPrice(const SkinState& skin);

}  // namespace ng::app
