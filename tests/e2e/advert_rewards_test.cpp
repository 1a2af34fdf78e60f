// Every advert reward reached as a player reaches it: the offer's button,
// the house card watched to its close button (or skipped), and what the
// reward changed on screen and in the saved game.
#include <gtest/gtest.h>

#include <string>

#include "e2e/advert_fixture.h"
#include "flow/widget_access.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

using RW = ConfigDataReaderWriter;

constexpr const char* kTipClose = "UICanvas/Tips/Frame/Close";

std::string TipText() { return widgets::ChildText(UICanvas::Instance()->tips.get(), "Frame/Text")->text; }
std::string Label(const char* button) { return widgets::ChildText(FindObject(button), "Text")->text; }

// Plays on unedited game data, so its tests compare balances with one read beforehand, not with
// fixed sums.
class AdvertRewards : public AdvertSceneTest {};

// Fixtures whose saved game a case needs before the scene loads.
class AtGateThree : public AdvertSceneTest {
 protected:
  // Set in the constructor because BeforeTheSceneLoads applies the edit, and the scene must load
  // with it already in the document.
  AtGateThree() {
    gameData = [](EnemyConfig& g) { g.curLevelGate = g.levelGatePassed = 3; };
  }
};

class ShortOfCoinsAtGateTwo : public AdvertSceneTest {
 protected:
  ShortOfCoinsAtGateTwo() {
    // No coins makes the purchase fail for want of money, and gate 2 sets the advert's offer to 2
    // * 500 = 1000.
    gameData = [](EnemyConfig& g) {
      g.curCoin = 0;
      g.curLevelGate = g.levelGatePassed = 2;
    };
  }
};

class NoFreeSlot : public AdvertSceneTest {
 protected:
  NoFreeSlot() {
    // The coins keep the missing-coins tip out of the way, so that the limit of zero slots is what
    // stops the purchase.
    gameData = [](EnemyConfig& g) {
      g.curCoin = 20000;
      g.weaponLimt = 0;
    };
  }
};

TEST_F(AtGateThree, ResultPanelVideoAfterALostGatePaysFifteenHundredAndHidesTheButton) {
  ASSERT_NO_FATAL_FAILURE(FinishAGate(false));
  ASSERT_TRUE(Shows(kResultAd));
  EXPECT_EQ(Label(kResultAd), GameController::Crystal + "*1500");
  // Read after the gate has ended, so coins earned in the battle are not mistaken for the reward.
  const int before = Balance();

  ASSERT_TRUE(PressWidget(kResultAd));
  ASSERT_NO_FATAL_FAILURE(WatchTheCard());
  EXPECT_EQ(Balance(), before + 1500);
  // The balance is kept twice, in the game data document and in the stored settings, and the
  // reward has to reach both.
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), before + 1500);
  EXPECT_FALSE(Shows(kResultAd));
  Frames(60);  // the counter counts up over 0.8 s
  EXPECT_EQ(Gc()->coinsText->text, std::to_string(before + 1500));
}

TEST_F(AdvertRewards, SkippingTheCardEarlyGrantsNothingAndTheOfferStays) {
  ASSERT_NO_FATAL_FAILURE(FinishAGate(false));
  const int before = Balance();
  ASSERT_TRUE(PressWidget(kResultAd));
  // 120 frames are two seconds of the card, early enough that leaving it counts as skipping.
  Frames(120);
  ASSERT_TRUE(Shows(kCardSkip));
  // The card covers the screen: the buttons below take no press.
  EXPECT_FALSE(PressWidget("UICanvas/GameOver/Buttons/UpButton"));
  EXPECT_FALSE(PressWidget("MainCanvas/Header/Status_Coins/AddCoins"));
  ASSERT_TRUE(PressWidget(kCardSkip));
  Frames(2);
  EXPECT_FALSE(CardShowing());
  EXPECT_EQ(Balance(), before);
  EXPECT_TRUE(Shows(kResultAd));
  // The service is free again: the offer can be taken once more.
  ASSERT_TRUE(PressWidget(kResultAd));
  EXPECT_TRUE(CardShowing());
}

TEST_F(ShortOfCoinsAtGateTwo, CoinsMissingTipOffersGateTimesFiveHundredAndItsVideoPaysThatAndHidesTheTip) {
  ASSERT_NO_FATAL_FAILURE(DragAWeaponOntoTheFrame());
  ASSERT_TRUE(Shows("UICanvas/Tips"));
  EXPECT_EQ(TipText(), UICanvas::CrystalNotEnough);
  // The tip sets this selector, which decides what the advert pays once it has been watched.
  EXPECT_EQ(GameController::ADCallBackId, 3);
  ASSERT_TRUE(Shows(kTipAd));
  EXPECT_EQ(Label(kTipAd), GameController::Crystal + "*1000");

  ASSERT_TRUE(PressWidget(kTipAd));
  ASSERT_NO_FATAL_FAILURE(WatchTheCard());
  // The player started with nothing, so the exact sum also shows that the refused purchase took no
  // coins.
  EXPECT_EQ(Balance(), 1000);
  EXPECT_FALSE(Shows("UICanvas/Tips"));
  EXPECT_FALSE(Shows(kHangarAd));
}

TEST_F(NoFreeSlot, TheTipHidesItsOfferAndAnotherOfferUnderSelectorFourAddsASlot) {
  ASSERT_NO_FATAL_FAILURE(DragAWeaponOntoTheFrame());
  ASSERT_TRUE(Shows("UICanvas/Tips"));
  EXPECT_EQ(TipText(), UICanvas::CaveMax);
  // The selector stays at 4 after the tip is closed, which is why the hangar's own advert button
  // then pays out a slot.
  EXPECT_EQ(GameController::ADCallBackId, 4);
  EXPECT_FALSE(Shows(kTipAd));

  ASSERT_TRUE(PressWidget(kTipClose));
  ASSERT_TRUE(PressWidget(kHangarAd));
  ASSERT_NO_FATAL_FAILURE(WatchTheCard());
  EXPECT_EQ(RW::GetWeaponCaveLimt(), 1);
  // The text is the mounted count over the limit, "0/1" here, since the refused weapon was not
  // mounted.
  EXPECT_EQ(UICanvas::Instance()->weaponOnAndLimt->text, std::to_string(RW::GetWeaponOnLoadCount()) + "/1");
  EXPECT_FALSE(Shows("UICanvas/Tips"));
  EXPECT_FALSE(Shows(kHangarAd));
  // The slot is saved: the next purchase mounts the weapon.
  ASSERT_NO_FATAL_FAILURE(DragAWeaponOntoTheFrame());
  EXPECT_EQ(RW::GetWeaponOnLoadCount(), 1);
}

TEST_F(AdvertRewards, SelectorTwoGivesTheGateAKillOfSlackAndHidesTheResultOffer) {
  ASSERT_NO_FATAL_FAILURE(FinishAGate(false));
  const int before = Balance();
  // Set after the gate has ended and just before the press, so the result panel's button pays by
  // this selector and not with its usual coins.
  GameController::ADCallBackId = 2;  // nothing in the game sets it: a designer's offer
  ASSERT_TRUE(PressWidget(kResultAd));
  ASSERT_NO_FATAL_FAILURE(WatchTheCard());
  EXPECT_EQ(GameController::spNum, 1);
  EXPECT_EQ(Balance(), before);
  EXPECT_FALSE(Shows(kResultAd));
}

TEST_F(AdvertRewards, TheInterstitialShowsOnTheFifthReturnToTheHangarAndRewardsNothing) {
  for (int battle = 1; battle <= 5; ++battle) {
    SCOPED_TRACE("battle " + std::to_string(battle));
    ASSERT_NO_FATAL_FAILURE(FinishAGate(false));
    // Read anew in each round, since a battle may itself change the balance.
    const int before = Balance();
    ASSERT_TRUE(PressWidget("UICanvas/GameOver/Buttons/UpButton"));
    Frames(5);
    // The first four returns must show no card; a card there would also block the hangar's play
    // button for the next battle.
    ASSERT_EQ(CardShowing(), battle == 5);
    if (battle < 5) continue;
    // The count is already back at zero while the card is still up, so closing the card is not
    // what resets it.
    EXPECT_EQ(GameController::bannerCount, 0);
    ASSERT_NO_FATAL_FAILURE(WatchTheCard());
    EXPECT_EQ(Balance(), before);
  }
}

class NoAdverts : public AdvertSceneTest {
 protected:
  // Cleared in the constructor, before BeforeTheSceneLoads decides whether to install the advert
  // service.
  NoAdverts() { houseAdverts = false; }
};

TEST_F(NoAdverts, EveryOfferShowsTheNotReadyTipAndGrantsNothing) {
  ASSERT_NO_FATAL_FAILURE(FinishAGate(false));
  const int before = Balance();
  // Each pass closes the tip again, so the second offer has to open it itself for the check to
  // hold.
  for (const char* offer : {kResultAd, kHangarAd}) {
    SCOPED_TRACE(offer);
    ASSERT_TRUE(PressWidget(offer));
    EXPECT_FALSE(CardShowing());
    ASSERT_TRUE(Shows("UICanvas/Tips"));
    EXPECT_EQ(TipText(), UICanvas::AdNotReady);
    // The tip's own advert button is hidden as well, since it would lead to the same missing
    // service.
    EXPECT_FALSE(Shows(kTipAd));
    ASSERT_TRUE(PressWidget(kTipClose));
  }
  EXPECT_EQ(Balance(), before);
  // An advert that could not be shown does not use up the offer.
  EXPECT_TRUE(Shows(kResultAd));
}

}  // namespace
}  // namespace ng::test
