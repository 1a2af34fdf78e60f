// The craft frame: paging through the bodies, prices, buying, wearing and
// levelling bodies, and what each does to the coins and the craft's slots.
#include "hangar/player_info_frame.h"

#include <gtest/gtest.h>

#include "hangar/craft_frame_fixture.h"
#include "hangar/my_click.h"

namespace ng::test {
namespace {

using PlayerInfoFrameTest = CraftFrameTest;

TEST_F(PlayerInfoFrameTest, OpeningShowsTheWornBodyWithItsButtonDisabled) {
  // The selected number is static and outlives a scene, so opening must reset it to the worn body.
  // Pages 3, 4 and 5 stand for skins One, Two and Three.
  PlayerInfoFrame::curSelectedNum = 5;  // left from an earlier scene
  OpenWithFrame();
  ShowFrame();
  EXPECT_TRUE(frame->inited);
  EXPECT_EQ(PlayerInfoFrame::curSelectedNum, 3);
  EXPECT_EQ(ShownBody(), 3);
  EXPECT_EQ(frame->textTitle->text, "Craft Upgrade");
  EXPECT_EQ(MainButtonText(), "Equipping");
  EXPECT_FALSE(frame->btnPurchaseOrEquip->interactable());
  EXPECT_FALSE(frame->textPrice->gameObject()->activeSelf());
  EXPECT_EQ(frame->textWeaponCave->text, "Slots：4");

  // Paged away, closed and opened again: the worn body once more.
  Press(frame->btnRight);
  EXPECT_EQ(ShownBody(), 4);
  EXPECT_TRUE(frame->btnPurchaseOrEquip->interactable());
  Press(frame->btnClose);
  EXPECT_FALSE(frame->gameObject()->activeSelf());
  EXPECT_TRUE(log.Contains("关闭"));
  // Closing keeps no page: reopening goes back to the worn body and disables its button again.
  ShowFrame();
  EXPECT_EQ(ShownBody(), 3);
  EXPECT_FALSE(frame->btnPurchaseOrEquip->interactable());
}

TEST_F(PlayerInfoFrameTest, PagingWrapsBetweenTheFirstAndTheLastBody) {
  OpenWithFrame();
  ShowFrame();
  Press(frame->btnLeft);
  // Left from the first page, 3, wraps to the last, 5; right from 5 wraps back to 3.
  EXPECT_EQ(PlayerInfoFrame::curSelectedNum, 5);
  EXPECT_EQ(ShownBody(), 5);
  EXPECT_EQ(frame->craftSkin, CraftSkin::Three);
  EXPECT_TRUE(log.Contains("左切换"));
  Press(frame->btnRight);
  EXPECT_EQ(ShownBody(), 3);
  EXPECT_TRUE(log.Contains("右切换"));
  for (int want : {4, 5, 3}) {
    Press(frame->btnRight);
    EXPECT_EQ(ShownBody(), want);
  }
}

TEST_F(PlayerInfoFrameTest, TheUpgradePriceGrowsWithTheLevelAndEndsInMax) {
  OpenWithFrame();
  ShowFrame();
  SetPrice(CraftSkin::Two, 10000);
  struct Case {
    int level;
    const char* levelText;
    const char* priceText;
  };
  for (const Case& c : {Case{1, "Level：1", "Price：15000"}, Case{4, "Level：4", "Price：30000"},
                        Case{5, "Level：5", "MAX"}}) {
    // The upgrade price is the body's price plus 5000 per level: 10000 + 1 × 5000 = 15000 at level
    // 1 and 10000 + 4 × 5000 = 30000 at level 4. Level 5 is the top and shows MAX instead.
    RW::SetSkinLevel(CraftSkin::Two, c.level);
    // The labels are filled when a page is shown, so page 4 is shown again after the level was
    // changed behind the frame's back.
    frame->ChangeCraftBody(4, CraftSkin::Del);
    EXPECT_EQ(frame->textLevel->text, c.levelText);
    EXPECT_EQ(frame->textLevelPrice->text, c.priceText);
    // The purchase price does not depend on the level; only the upgrade price grows.
    EXPECT_EQ(frame->textPrice->text, "Price：10000");
    EXPECT_EQ(MainButtonText(), "Purchase");
    EXPECT_TRUE(frame->textPrice->gameObject()->activeSelf());
  }
}

TEST_F(PlayerInfoFrameTest, UpgradingTheWornBodyRaisesItsSlotsAndTheCrafts) {
  OpenWithFrame();
  SetPrice(CraftSkin::One, 1000);
  RW::SetSkinLevel(CraftSkin::One, 2);
  RW::SetCurCoin(20000);
  RW::AddWeaponItem(WeaponType::Rocket, 1, 1, {}, {1, 1, 1});
  ShowFrame();
  Press(frame->btnLevelUp);
  EXPECT_EQ(RW::GetSkinLevel(CraftSkin::One), 3);
  EXPECT_EQ(RW::GetSkinCave(CraftSkin::One), 5);
  EXPECT_EQ(RW::GetWeaponCaveLimt(), 5);
  EXPECT_EQ(canvas->weaponOnAndLimt->text, std::to_string(RW::GetWeaponOnLoadCount()) + "/5");
  // The charge uses the level before the upgrade: 1000 + 2 × 5000 = 11000. The label then shows
  // the next step, 1000 + 3 × 5000 = 16000.
  ExpectBalance(20000 - 11000);
  EXPECT_EQ(frame->textLevelPrice->text, "Price：16000");
  EXPECT_TRUE(log.Contains("升级成功"));
}

TEST_F(PlayerInfoFrameTest, UpgradingAnOwnedBodyNotWornWaitsForItToBeWorn) {
  OpenWithFrame();
  RW::SetBelongState(CraftSkin::Two, true);
  RW::SetCurCoin(100000);
  const int craftSlots = RW::GetWeaponCaveLimt();
  ShowFrame();
  Press(frame->btnRight);
  Press(frame->btnLevelUp);
  EXPECT_EQ(RW::GetSkinCave(CraftSkin::Two), 7);
  // A body's slots and the craft's limit are stored apart. The upgrade raises the first, and the
  // limit follows only when the body is worn.
  EXPECT_EQ(RW::GetWeaponCaveLimt(), craftSlots);
  // Skin Two costs 3000, so its first upgrade takes 3000 + 5000 = 8000.
  ExpectBalance(100000 - 8000);

  Press(frame->btnPurchaseOrEquip);  // wear it
  EXPECT_EQ(RW::GetWeaponCaveLimt(), 7);
  EXPECT_EQ(RW::GetEquipSkin(), CraftSkin::Two);
}

TEST_F(PlayerInfoFrameTest, RefusedUpgradesChangeNothing) {
  OpenWithFrame();
  ShowFrame();
  struct Case {
    const char* name;
    CraftSkin skin;
    bool owned;
    int level;
    int coins;
    const std::string* tip;  // nullptr: no tip
  };
  const std::string none;
  // The cases pin the order of the checks. A body not owned is refused without a tip, then coins
  // are tested, and the level cap comes last, so level 5 with 100 coins reports the coins. 7999 is
  // one short of the 8000 that level 1 costs.
  for (const Case& c : {Case{"not owned", CraftSkin::Two, false, 1, 100000, nullptr},
                        Case{"too few coins", CraftSkin::Two, true, 1, 7999, &UICanvas::CrystalNotEnough},
                        Case{"at level 5", CraftSkin::Two, true, 5, 100000, &UICanvas::LevelMax},
                        Case{"level 5 and too few coins", CraftSkin::Two, true, 5, 100, &UICanvas::CrystalNotEnough}}) {
    SCOPED_TRACE(c.name);
    RW::SetBelongState(c.skin, c.owned);
    RW::SetSkinLevel(c.skin, c.level);
    // The balance is held in memory, in the stored settings and on the label, so all three are set
    // alike before each case.
    RW::SetCurCoin(c.coins);
    StoredSettings::SetInt(StoredKeys::kCollectedStars, c.coins);
    gc->coinsText->text = std::to_string(c.coins);
    canvas->HideTips("");
    // A known value other than 3, so that a 3 afterwards must come from this case's tip.
    GameController::ADCallBackId = 1;
    frame->ChangeCraftBody(4, CraftSkin::Del);
    const int slots = RW::GetSkinCave(c.skin);
    Press(frame->btnLevelUp);
    // The second press shows that repeating a refused upgrade changes nothing either.
    Press(frame->btnLevelUp);
    ExpectBalance(c.coins);
    EXPECT_EQ(RW::GetSkinLevel(c.skin), c.level);
    EXPECT_EQ(RW::GetSkinCave(c.skin), slots);
    EXPECT_EQ(canvas->tips->activeSelf(), c.tip != nullptr);
    if (c.tip) {
      EXPECT_EQ(CanvasText("Tips/Frame/Text"), *c.tip);
    }
    // This compares addresses, not texts: only the coins tip sets the callback id to 3, and the
    // level tip leaves it alone.
    EXPECT_EQ(GameController::ADCallBackId, c.tip == &UICanvas::CrystalNotEnough ? 3 : 1);
  }
}

TEST_F(PlayerInfoFrameTest, BuyingWithExactlyThePriceLeavesNothingAndIsChargedOnce) {
  OpenWithFrame();
  // Exactly the price of skin Two, so the coin test must accept an equal amount.
  RW::SetCurCoin(3000);
  ShowFrame();
  Press(frame->btnRight);
  EXPECT_TRUE(frame->purchase);
  Press(frame->btnPurchaseOrEquip);
  ExpectBalance(0);
  EXPECT_TRUE(RW::GetBelongState(CraftSkin::Two));
  EXPECT_EQ(MainButtonText(), "Get Equipped");
  EXPECT_FALSE(frame->textPrice->gameObject()->activeSelf());
  EXPECT_TRUE(log.Contains("获取成功！！！"));

  // A stale "buy" for the owned body charges nothing more.
  RW::SetCurCoin(3000);
  // The flag true asks to buy, whatever the button now offers. Coins for a second purchase are
  // there, so only the ownership check can stop the charge.
  frame->OnClick(frame->btnPurchaseOrEquip->gameObject(), true);
  EXPECT_EQ(RW::GetCurCoin(), 3000);

  // In Chinese the same button reads "装备".
  StoredSettings::SetString(StoredKeys::kLanguage, StoredKeys::kChinese);
  frame->LangugeInit();
  // LangugeInit is followed by showing the page again, so that the button text is built in the new
  // language.
  frame->ChangeCraftBody(4, CraftSkin::Del);
  EXPECT_EQ(MainButtonText(), "装备");
  EXPECT_EQ(frame->textTitle->text, "战机升级");
}

TEST_F(PlayerInfoFrameTest, TooFewCoinsForABodyShowTheCoinsTipAndChargeNothing) {
  OpenWithFrame();
  // One coin below the price of 3000.
  RW::SetCurCoin(2999);
  ShowFrame();
  Press(frame->btnRight);
  Press(frame->btnPurchaseOrEquip);
  EXPECT_EQ(RW::GetCurCoin(), 2999);
  EXPECT_FALSE(RW::GetBelongState(CraftSkin::Two));
  EXPECT_TRUE(canvas->tips->activeSelf());
  EXPECT_EQ(GameController::ADCallBackId, 3);
  EXPECT_TRUE(log.Contains("金币不足！！！"));
}

TEST_F(PlayerInfoFrameTest, WearingABodyWithFewerSlotsKeepsTheMountedWeapons) {
  OpenWithFrame();
  RW::SetBelongState(CraftSkin::Three, true);
  // Two slots against three mounted rockets: the body may still be worn, and the counter then
  // reads 3/2 because no weapon is removed.
  RW::SetSkinCave(CraftSkin::Three, 2);
  for (int flag = 1; flag <= 3; ++flag) RW::AddWeaponItem(WeaponType::Rocket, flag, 1, {}, {1, 1, 1});
  ShowFrame();
  Press(frame->btnLeft);
  // The Ref is taken before the swap to see the old body destroyed; planeNo2 itself points to the
  // new one afterwards.
  Ref<SceneObject> oldBody = craft->planeNo2;
  Press(frame->btnPurchaseOrEquip);

  EXPECT_FALSE(oldBody) << "the old body is gone at once";
  SceneObject* body = craft->planeNo2.get();
  ASSERT_TRUE(body);
  EXPECT_EQ(body->parent(), craft->gameObject());
  EXPECT_EQ(body->GetComponent<PlayerSkin>()->craftSkin, CraftSkin::Three);
  EXPECT_TRUE(body->GetComponent<MyClick>());
  EXPECT_EQ(body->transform()->localScale(), (Vector3{2, 2, 2}));
  EXPECT_EQ(body->transform()->localPosition(), (Vector3{0, 0, GameController::layerNum + 8.0f}));
  EXPECT_EQ(RW::GetEquipSkin(), CraftSkin::Three);
  EXPECT_EQ(MainButtonText(), "Equipping");
  EXPECT_FALSE(frame->btnPurchaseOrEquip->interactable());
  EXPECT_TRUE(log.Contains("装备成功！！！"));

  EXPECT_EQ(RW::GetWeaponCaveLimt(), 2);
  EXPECT_EQ(RW::GetWeaponOnLoadCount(), 3);
  EXPECT_EQ(canvas->weaponOnAndLimt->text, "3/2");
  // The hangar's purchase test (mounted count before the new one < slots) now refuses every weapon.
  EXPECT_FALSE(RW::GetWeaponOnLoadCount() < RW::GetWeaponCaveLimt());

  // Pressing wear again changes nothing: the worn body stays the same object.
  Press(frame->btnPurchaseOrEquip);
  EXPECT_EQ(craft->planeNo2.get(), body);
}

TEST_F(PlayerInfoFrameTest, ABodyWithoutACraftRecordIsNotSold) {
  OpenWithFrame();
  RW::ConfigCraft->ConfigList.pop_back();  // no record for skin Three: its price reads -1
  RW::SetCurCoin(100);
  ShowFrame();
  Press(frame->btnLeft);
  // Makes sure the missing record really gives -1. A plain coin test would pass, since 100 is not
  // below -1, and the subtraction would leave 101 coins.
  ASSERT_EQ(frame->price, -1);
  Press(frame->btnPurchaseOrEquip);
  EXPECT_EQ(RW::GetCurCoin(), 100) << "a price of -1 would pay the player";
  EXPECT_FALSE(log.Contains("获取成功！！！"));
}

TEST_F(PlayerInfoFrameTest, ABodyNotOwnedIsNeverWorn) {
  OpenWithFrame();
  ShowFrame();
  Press(frame->btnRight);
  Ref<SceneObject> worn = craft->planeNo2;
  // The flag false asks to wear. Calling OnClick directly skips the button, which offers a
  // purchase here, so the handler has to check ownership itself.
  frame->OnClick(frame->btnPurchaseOrEquip->gameObject(), false);
  EXPECT_EQ(craft->planeNo2, worn);
  EXPECT_EQ(RW::GetEquipSkin(), CraftSkin::One);
}

}  // namespace
}  // namespace ng::test
