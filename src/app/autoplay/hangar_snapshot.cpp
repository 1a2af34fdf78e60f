/*
 * Reads the hangar's state from the stored documents and names the differences between two such
 * readings. Take fills a snapshot, and Changes compares two of them, matching weapons by kind and
 * flag together. A weapon found in both can count as upgraded; one found on a single side was
 * bought or sold.
 */
#include "app/autoplay/hangar_snapshot.h"

#include <algorithm>

#include "data/config_data_reader_writer.h"
#include "hangar/player_info_frame.h"

namespace ng::app {
namespace {

using RW = ConfigDataReaderWriter;

constexpr CraftSkin kSkins[] = {CraftSkin::One, CraftSkin::Two, CraftSkin::Three};

const MountedWeapon* Find(const std::vector<MountedWeapon>& weapons, WeaponType kind, int flag) {
  for (const MountedWeapon& w : weapons)
    if (w.kind == kind && w.flag == flag) return &w;
  return nullptr;
}

}  // namespace

HangarSnapshot HangarSnapshot::Take() {
  HangarSnapshot s;
  s.coins = RW::GetCurCoin();
  s.slots = RW::GetWeaponCaveLimt();
  s.worn = RW::GetEquipSkin();
  for (int k = 0; k < 10; ++k) {
    const auto kind = static_cast<WeaponType>(k);
    for (int i = 0; i < RW::GetWeaponOnLoadCountByType(kind); ++i)
      s.weapons.push_back({kind, RW::GetWeaponFlagByOder(kind, i), RW::GetWeaponLevel(kind, i)});
  }
  for (int i = 0; i < 3; ++i)
    s.skins[i] = {RW::GetBelongState(kSkins[i]), RW::GetSkinLevel(kSkins[i]), RW::GetSkinPrice(kSkins[i])};
  return s;
}

std::vector<ShopAction> Changes(const HangarSnapshot& before, const HangarSnapshot& after) {
  std::vector<ShopAction> out;
  // The whole balance difference goes on every action found, so snapshots should be compared after
  // each gesture. Going from 500 to 380 coins gives 120; a sale that lifts 500 to 560 gives -60.
  const int paid = before.coins - after.coins;
  for (const MountedWeapon& w : after.weapons) {
    const MountedWeapon* old = Find(before.weapons, w.kind, w.flag);
    if (!old) out.push_back({"buy", ToString(w.kind), w.level, paid});
    else if (w.level > old->level) out.push_back({"upgrade", ToString(w.kind), w.level, paid});
  }
  // A sold weapon is missing from the later snapshot, so its level comes from the earlier one.
  for (const MountedWeapon& w : before.weapons)
    if (!Find(after.weapons, w.kind, w.flag)) out.push_back({"sell", ToString(w.kind), w.level, paid});
  for (int i = 0; i < 3; ++i) {
    const std::string name = ToString(kSkins[i]);
    if (after.skins[i].owned && !before.skins[i].owned) out.push_back({"buySkin", name, after.skins[i].level, paid});
    if (after.skins[i].level > before.skins[i].level)
      out.push_back({"levelSkin", name, after.skins[i].level, paid});
  }
  if (after.worn != before.worn) out.push_back({"wearSkin", ToString(after.worn), 0, paid});
  // Slot counts are not compared, so a change in them alone adds no action.
  if (out.empty() && paid != 0) out.push_back({"unexplained", "", 0, paid});
  return out;
}

int SkinLevelPrice(const SkinState& skin) { return skin.price + PlayerInfoFrame::kLevelPriceStep * skin.level; }

}  // namespace ng::app
