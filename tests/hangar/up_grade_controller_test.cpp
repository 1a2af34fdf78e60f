// The weapon economy on real documents: prices per level, buying, upgrading,
// selling, and what a refusal leaves untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/coin_collector.h"
#include "flow/game_controller.h"
#include "hangar/up_grade_fixture.h"
#include "platform/core/objects.h"

namespace ng::test {
namespace {

// The price grows by half per level from a base of 100, and the fraction is dropped from the full
// product: level 4 is 337.5, shown as 337, and level 5 is 506.25, held as 506, where 1.5 × 337
// would have given 505. The sale price is 90 at level 1 and 135 from level 2 on.
TEST_F(UpGradeTest, SelectingShowsTheLevelAndPricesOfTheItemsLevel) {
  // The fixture's Rocket record ends at flag 3, so the last two levels need items of their own.
  // Flag and level are equal because SelectRocket passes its argument as both.
  AddItem(WeaponType::Rocket, 4, 4);
  AddItem(WeaponType::Rocket, 5, 5);
  struct LevelCase {
    int flag;
    std::string level, price;
    int levelPrice;
    std::string sellPrice;
  };
  const LevelCase cases[] = {
      {0, "1/5", "Price: 100", 100, "Price: 90"},  // a panel copy counts as level 1
      {1, "1/5", "Price: 100", 100, "Price: 90"},   {2, "2/5", "Price: 150", 150, "Price: 135"},
      {3, "3/5", "Price: 225", 225, "Price: 135"},  {4, "4/5", "Price: 337", 337, "Price: 135"},
      {5, "5/5", "MAX", 506, "Price: 135"},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.flag);
    Weapon* w = SelectRocket(c.flag);
    EXPECT_EQ(upgrades->levelText->text, c.level);
    EXPECT_EQ(upgrades->priceText->text, c.price);
    // At level 5 the label reads MAX while levelPrice still holds 506, so the text and the number
    // are checked separately.
    EXPECT_EQ(w->levelPrice, c.levelPrice);
    EXPECT_EQ(upgrades->sellPriceText->text, c.sellPrice);
    EXPECT_EQ(upgrades->selectedTypeName->text, "Weapon 3");
  }
}

TEST_F(UpGradeTest, TheNameFollowsTheShortNameOfTheKindAndSwirlAndRayKeepThePreviousOne) {
  // The order of the rows matters because they share one controller. Swirling still shows the
  // Weapon 5 left by FollowLazer, and Ray the Weapon 7 left by CoinCollection; moving either row
  // changes what it has to expect.
  const std::pair<WeaponType, std::string> cases[] = {
      {WeaponType::FollowLazer, "Weapon 5"},     {WeaponType::Swirling, "Weapon 5"},
      {WeaponType::CoinCollection, "Weapon 7"},  {WeaponType::Ray, "Weapon 7"},
      {WeaponType::ShortLazer, "Weapon 1"},      {WeaponType::SnowSlow, "Weapon 10"},
  };
  for (const auto& [kind, name] : cases) {
    upgrades->SelectedWeapon(MakeWeapon(kind, 0, 1)->gameObject());
    EXPECT_EQ(upgrades->selectedTypeName->text, name) << static_cast<int>(kind);
  }
}

TEST_F(UpGradeTest, UpgradingWithExactlyThePriceLeavesNothingAndSavesTheLevel) {
  SetCoins(100);
  Weapon* w = SelectRocket(1);
  upgrades->UpGradeWeapon();

  // The balance is kept in the stored key, in the saved document and on a label, and all three
  // must agree after the charge.
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_EQ(upgrades->numberOfStar->text, "0");
  EXPECT_EQ(w->level, 2);
  // Flag 1 sits at index 0 of the Rocket lists, so the levels {1, 2, 3} become {2, 2, 3} and the
  // other two items keep theirs.
  EXPECT_EQ(SavedItems(WeaponType::Rocket).leveList, (std::vector<int>{2, 2, 3}));
  EXPECT_EQ(upgrades->levelText->text, "2/5");
  EXPECT_EQ(upgrades->priceText->text, "Price: 150");
  EXPECT_EQ(upgrades->sellPriceText->text, "Price: 135");
  EXPECT_EQ(w->damage, 0) << "the document's level-2 damage";
  EXPECT_FLOAT_EQ(w->shootRate, 0.4f);
  EXPECT_EQ(Tip(), "");
}

TEST_F(UpGradeTest, RefusedUpgradesChargeNothingAndShowTheirTip) {
  AddItem(WeaponType::Rocket, 5, 5);
  struct RefusalCase {
    const char* what;
    int flag, coins, levelLimit;
    std::string tip;
    int adCallBack;
  };
  // A level-2 rocket costs 150, so 149 coins is the nearest miss. The level rows expect callback
  // 1, the value ClearTip has just set, while the coin row must change it to 3.
  const RefusalCase cases[] = {
      {"level 5", 5, 10000, 5, "level tip", 1},
      {"limit 3 reached: passes the price check, LevelUp refuses", 3, 10000, 3, "level tip", 1},
      {"one coin short", 2, 149, 5, "coins tip", 3},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTip();
    // The limit exists twice, in the document and as the controller's copy, which StartAtrSave
    // fills. The test does not call that method, so it sets both by hand to keep them equal.
    RW::ConfigMgr->ConfigList[0].leveLimt = c.levelLimit;
    upgrades->levelimt = c.levelLimit;
    SetCoins(c.coins);
    Weapon* w = SelectRocket(c.flag);
    upgrades->UpGradeWeapon();
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(GameController::ADCallBackId, c.adCallBack);
    EXPECT_EQ(StoredCoins(), c.coins);
    EXPECT_EQ(w->level, c.flag);
    // SetCoins changes the stored key and the record in memory but no file, so a saved document
    // would have to come from the selection or the refused upgrade.
    EXPECT_FALSE(Saved(RW::dataRoot));
    EXPECT_FALSE(Saved(RW::playerWeaponRoot));
  }
}

TEST_F(UpGradeTest, AnUpgradeChargesThePriceItCheckedAndNeverGoesBelowZero) {
  SetCoins(100);
  Weapon* w = SelectRocket(1);
  // The level-1 price of 100 is what must be charged. Taking the field's 999 instead would leave
  // the balance at -899.
  w->levelPrice = 999;  // stale: set before the weapon's level changed
  upgrades->UpGradeWeapon();
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_EQ(w->level, 2);

  // Called directly with a price beyond the balance: refused.
  SetCoins(100);
  // LevelUp checks the balance itself and does not rely on UpGradeWeapon having done so: 150
  // against 100 coins is refused, and level and balance stay as they were.
  w->levelPrice = 150;
  upgrades->LevelUp(w->gameObject());
  EXPECT_EQ(StoredCoins(), 100);
  EXPECT_EQ(w->level, 2);
  EXPECT_EQ(Tip(), "coins tip");
}

// The fixture's 500 coins would cover the level-1 price of 100, so it is flag 0, a weapon with no
// item behind it, that stops the upgrade.
TEST_F(UpGradeTest, UpgradingAPanelCopyDoesNothing) {
  Weapon* w = MakeWeapon(WeaponType::Rocket, 0, 1);
  upgrades->SelectedWeapon(w->gameObject());
  upgrades->UpGradeWeapon();
  EXPECT_EQ(StoredCoins(), 500);
  EXPECT_EQ(w->level, 1);
  EXPECT_FALSE(Saved(RW::playerWeaponRoot));
}

TEST_F(UpGradeTest, UpgradingACoinMagnetToLevelFourWidensItsReachToSix) {
  AddItem(WeaponType::CoinCollection, 1, 3);
  Weapon* w = MakeWeapon(WeaponType::CoinCollection, 1, 3);
  // The collector sits on a child, so the upgrade has to look below the weapon's own object to set
  // the radius.
  auto* magnet = w->gameObject()->CreateChild("Magnet")->AddComponent<CoinCollector>();
  upgrades->SelectedWeapon(w->gameObject());
  upgrades->UpGradeWeapon();
  EXPECT_FLOAT_EQ(magnet->radius, 6);
  EXPECT_EQ(StoredCoins(), 500 - 225);
  EXPECT_TRUE(log.Contains("---升级拾金不昧---"));
}

TEST_F(UpGradeTest, APurchaseChargesTheKindsPriceAndMayFillTheLastSlot) {
  // Rocket costs 300; the three rocket items are mounted, the dropped one included.
  SetCoins(300);
  // Three items against a limit of 3 still pass, while the refusal table lowers the limit to 2. A
  // purchase is therefore refused when the count exceeds the limit, not when it equals it.
  RW::ConfigMgr->ConfigList[0].weaponLimt = 3;
  SelectRocket(3);
  EXPECT_TRUE(upgrades->Purchase());
  EXPECT_EQ(StoredCoins(), 0);
  EXPECT_EQ(SavedCoins(), 0);
  EXPECT_EQ(upgrades->numberOfStar->text, "0");
  EXPECT_TRUE(log.Contains("买价 ： 300"));
}

TEST_F(UpGradeTest, ARefusedPurchaseChangesNoBalanceAndNoDocument) {
  struct RefusalCase {
    const char* what;
    int coins, slots;
    std::string tip;
    int adCallBack;
  };
  // Rocket costs 100 × (2 + 1) = 300, so 299 is one coin short. The last row fails both checks,
  // and its tip and callback fix the order in which they run.
  const RefusalCase cases[] = {
      {"too few coins", 299, 12, "coins tip", 3},
      {"every slot in use", 1000, 2, "slots tip", 4},
      {"both: coins are checked first", 299, 2, "coins tip", 3},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    ClearTip();
    SetCoins(c.coins);
    RW::ConfigMgr->ConfigList[0].weaponLimt = c.slots;
    SelectRocket(3);
    EXPECT_FALSE(upgrades->Purchase());
    EXPECT_EQ(Tip(), c.tip);
    EXPECT_EQ(GameController::ADCallBackId, c.adCallBack);
    EXPECT_EQ(StoredCoins(), c.coins);
    // The record in memory is compared as well as the stored key, since a charge applied to one of
    // them would leave the two balances apart.
    EXPECT_EQ(RW::ConfigMgr->ConfigList[0].curCoin, c.coins);
    EXPECT_FALSE(Saved(RW::dataRoot));
    EXPECT_EQ(RW::weaponDB->ConfigList[static_cast<int>(WeaponType::Rocket)].flag, (std::vector<int>{1, 2, 3}));
  }
}

TEST_F(UpGradeTest, SellingCreditsTheLevelsPriceRemovesTheItemAndClearsTheSelection) {
  struct SaleCase {
    int flag, credit;
    std::vector<int> flagsLeft;
  };
  // Both sales run on the same document. Flag 3 goes first, leaving {1, 2} and 635 coins; flag 1
  // follows, leaving {2} and 725. This covers removal from the end and from the front of the
  // lists.
  for (const SaleCase& c : {SaleCase{3, 135, {1, 2}}, SaleCase{1, 90, {2}}}) {
    SCOPED_TRACE(c.flag);
    const int before = StoredCoins();
    Ref<SceneObject> weapon = SelectRocket(c.flag)->gameObject();
    upgrades->Sell();
    EXPECT_EQ(StoredCoins(), before + c.credit);
    EXPECT_EQ(SavedCoins(), before + c.credit);
    EXPECT_EQ(SavedItems(WeaponType::Rocket).flag, c.flagsLeft);
    EXPECT_FALSE(weapon) << "destroyed at once";
    EXPECT_FALSE(UpGradeController::selectedWeapon);
    for (const Ref<Text>& label : {upgrades->levelText, upgrades->priceText, upgrades->sellPriceText})
      EXPECT_EQ(label->text, "N/V");
    EXPECT_EQ(upgrades->selectedTypeName->text, "");
    EXPECT_EQ(canvas->weaponOnAndLimt->text, std::to_string(c.flagsLeft.size()) + "/12");
    EXPECT_FALSE(canvas->selectFrame->activeSelf());
  }
  // A second press has nothing left to sell.
  const int after = StoredCoins();
  log.Clear();
  upgrades->Sell();
  EXPECT_EQ(StoredCoins(), after);
  EXPECT_TRUE(log.Contains("当前没有装备可出售"));
}

TEST_F(UpGradeTest, SellWithoutAMountedSelectionOnlyLogs) {
  struct NothingCase {
    const char* what;
    bool select, destroy;
    int flag;
  };
  const NothingCase cases[] = {
      {"nothing selected", false, false, 1},
      {"the selected weapon was destroyed", true, true, 1},
      {"a panel copy", true, false, 0},
  };
  for (const NothingCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The selection is static, so without this a row would start with the weapon chosen by the row
    // before it.
    UpGradeController::selectedWeapon = nullptr;
    if (c.select) {
      Weapon* w = SelectRocket(c.flag);
      if (c.destroy) DestroyImmediate(w->gameObject());
    }
    upgrades->Sell();
    EXPECT_EQ(StoredCoins(), 500);
    EXPECT_FALSE(Saved(RW::dataRoot));
    EXPECT_FALSE(Saved(RW::playerWeaponRoot));
    EXPECT_EQ(RW::weaponDB->ConfigList[static_cast<int>(WeaponType::Rocket)].flag, (std::vector<int>{1, 2, 3}));
  }
}

TEST_F(UpGradeTest, ADestroyedSelectionReadsAsNone) {
  Weapon* w = SelectRocket(2);
  DestroyImmediate(w->gameObject());
  // The 500 coins would cover the upgrade at 150 and the purchase at 300, so both stop because of
  // the missing selection. The price label keeps the 150 written when the level-2 rocket was
  // selected.
  upgrades->UpGradeWeapon();
  EXPECT_FALSE(upgrades->Purchase());
  upgrades->PriceUpdate(3);
  upgrades->SellPriceUpdate(3);
  EXPECT_EQ(upgrades->priceText->text, "Price: 150");
  EXPECT_EQ(StoredCoins(), 500);
  EXPECT_FALSE(Saved(RW::dataRoot));
}

TEST_F(UpGradeTest, StartAtrSaveMirrorsTheCoinsAndWritesThePerKindKeys) {
  RW::ConfigMgr->ConfigList[0].leveLimt = 4;
  // A stored balance unlike the document's 500 shows the direction of the copy: the document
  // overwrites the key.
  StoredSettings::SetInt(StoredKeys::kCollectedStars, 7);
  for (int k = 0; k < 10; ++k) upgrades->sellPriceArray[k] = 11 * k;
  StoredSettings::SetInt(StoredKeys::WeaponLevel(3), 9);
  upgrades->StartAtrSave();

  EXPECT_EQ(StoredCoins(), 500);
  EXPECT_EQ(upgrades->numberOfStar->text, "500");
  EXPECT_EQ(upgrades->levelimt, 4);
  EXPECT_EQ(upgrades->amountlimt, 12);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kLevelLimit), 4);
  // Stored keys count kinds from 1 and the arrays count from 0: Price(3) is 300 and matches
  // priceArray[2], and SellPrice(3) is sellPriceArray[2] = 22. The level of 9 stored for kind 3
  // must be back at 0.
  for (int n = 1; n <= 10; ++n) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(StoredSettings::HasKey(StoredKeys::WeaponLevel(n)));
    EXPECT_EQ(StoredSettings::GetInt(StoredKeys::WeaponLevel(n)), 0);
    EXPECT_EQ(StoredSettings::GetInt(StoredKeys::Price(n)), 100 * n);
    EXPECT_EQ(StoredSettings::GetInt(StoredKeys::SellPrice(n)), 11 * (n - 1));
    EXPECT_EQ(upgrades->priceArray[n - 1], 100 * n);
    EXPECT_EQ(upgrades->purchaseText[n - 1]->text, std::to_string(100 * n));
  }
  EXPECT_TRUE(log.Contains("in StartAtrSave: 4"));
}

TEST_F(UpGradeTest, AFreshRunForgetsTheSelection) {
  // The selection lives in statics, which outlive the controller, so a new run has to clear them
  // explicitly.
  SelectRocket(1);
  UpGradeController::selectedType = 4;
  UpGradeController::selectedName = "x";
  ResetGameStatics();
  EXPECT_FALSE(UpGradeController::selectedWeapon);
  EXPECT_EQ(UpGradeController::selectedType, 0);
  EXPECT_EQ(UpGradeController::selectedName, "");
}

TEST_F(UpGradeTest, TheBattleScenesConfigInitRunsStartAtrSave) {
  UICanvas::_instance.Reset();  // its labels need the language document
  StoredSettings::SetInt(StoredKeys::kCollectedStars, 7);
  RW::ConfigInit();
  EXPECT_EQ(StoredCoins(), 500);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::Price(10)), 1000);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kLevelLimit), 5);
}

TEST_F(UpGradeTest, APanelSlotShowsItsKindsNameDescriptionAndIcon) {
  // Slot k: the kind's record ID, whose name and description the fixture numbers.
  const int recordOfSlot[] = {1, 3, 6, 5, 9, 10, 7, 8};
  // Slots do not follow record order: w2 shows record 3 and w4 shows record 5, while records 2 and
  // 4 have no slot.
  for (int k = 1; k <= 8; ++k) {
    SCOPED_TRACE(k);
    SceneObject* slot = SceneManager::activeScene()->CreateObject("w" + std::to_string(k));
    slot->CreateChild("icon")->AddComponent<Image>()->sprite = "icon" + std::to_string(k);
    upgrades->OnPanelClick(slot);
    const std::string id = std::to_string(recordOfSlot[k - 1]);
    EXPECT_EQ(upgrades->selectedTypeName->text, "Weapon " + id);
    EXPECT_EQ(canvas->weaponInfo->GetComponent<Text>()->text, "Info " + id);
    EXPECT_EQ(upgrades->selectedImg->sprite, "icon" + std::to_string(k));
  }
  // Any other slot only changes the icon.
  SceneObject* other = SceneManager::activeScene()->CreateObject("w9");
  other->CreateChild("icon")->AddComponent<Image>()->sprite = "icon9";
  upgrades->OnPanelClick(other);
  // Weapon 8 is left over from w8, the last slot clicked in the loop.
  EXPECT_EQ(upgrades->selectedTypeName->text, "Weapon 8");
  EXPECT_EQ(upgrades->selectedImg->sprite, "icon9");
}

}  // namespace
}  // namespace ng::test
