// Score and coin crediting, the coin counter's animation, pause and resume.
#include <gtest/gtest.h>

#include "flow/battle_flow_fixture.h"
#include "platform/core/objects.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

class GameControllerTest : public BattleFlowTest {
 protected:
  // Parses the label the player sees, not gc->coins. std::stoi throws when the label doesn't begin
  // with a number, which fails the test.
  int Counter() const { return std::stoi(gc->coinsText->text); }
  // Counts over the source's whole history, so the result is a total since the sound object was
  // set up. Music and looped clips are left out by the PlayOneShot check.
  int EffectsPlayed(const std::string& clip) const {
    int n = 0;
    for (const AudioEvent& e : sound->audioSource->history()) n += e.kind == AudioEventKind::PlayOneShot && e.clip == clip;
    return n;
  }
};

TEST_F(GameControllerTest, TheFirstFrameReadsTheBalanceAndDistributesTheConfiguration) {
  // The balance has to be stored before the scene opens, because the controller takes it over on
  // its first frame.
  StoredSettings::SetInt(StoredKeys::kCollectedStars, 480);
  OpenBattleScene();
  EXPECT_EQ(gc->coins, 480);
  EXPECT_EQ(gc->coinsText->text, "480");
  EXPECT_EQ(gc->scoreText->text, "0");
  EXPECT_EQ(gc->coinValue, 25) << "ConfigInit read the shipped coin value";
  EXPECT_FALSE(GameController::Kill.empty()) << "the labels were filled";
  EXPECT_EQ(gc->chanceForCoin, 20);
  EXPECT_FALSE(gc->gameIsActive);
}

TEST_F(GameControllerTest, APickupIsCreditedAtOnceAndCountedUpAfterItsFlight) {
  OpenBattleScene();
  EnterBattle();
  const int balance = ConfigDataReaderWriter::GetCurCoin();
  // Gives the count-up a known starting number, so the later checks can compare the label with
  // balance.
  gc->coinsText->text = std::to_string(balance);

  // An amount of 0 stands for one pickup and credits coinValue, which is 25 here. A non-zero
  // amount, such as the 300 further down, is credited as given.
  gc->AddCoin(0);
  EXPECT_EQ(ConfigDataReaderWriter::GetCurCoin(), balance + 25);
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), balance + 25);
  EXPECT_EQ(gc->coins, balance + 25);
  EXPECT_EQ(gc->coinsPer, 25);
  EXPECT_EQ(EffectsPlayed("coin"), 1);
  EXPECT_NE(FindObject("CoinP(Clone)"), nullptr) << "the flying coin";

  Seconds(1.7f);  // arrived: the copy is gone and the widget shakes
  EXPECT_EQ(FindObject("CoinP(Clone)"), nullptr);
  // The label still shows the old balance although the stored one rose at once. Only the display
  // waits for the coin's flight.
  EXPECT_EQ(Counter(), balance);
  Seconds(0.3f);  // shake over; counting up
  // The shake must end on exactly the unit scale, or repeated pickups would leave the widget
  // slightly resized.
  EXPECT_EQ(gc->StatusCoins->transform()->localScale(), (Vector3{1, 1, 1}));
  EXPECT_LT(Counter(), balance + 25);
  // Now 2.9 seconds after the pickup: 1.7 + 0.3 + 0.9. That leaves room for the whole count-up of
  // eight tenths.
  Seconds(0.9f);
  EXPECT_EQ(Counter(), balance + 25);
}

TEST_F(GameControllerTest, QuickPickupsEachEndAtTheBalanceOfTheirOwnCountUp) {
  OpenBattleScene();
  EnterBattle();
  const int balance = ConfigDataReaderWriter::GetCurCoin();
  gc->coinsText->text = std::to_string(balance);
  gc->AddCoin(0);
  // The first pickup has not been counted up yet at this point, so the two displays overlap while
  // both credits are already stored.
  Seconds(0.5f);
  gc->AddCoin(0);
  EXPECT_EQ(gc->coins, balance + 50);
  Seconds(4);
  EXPECT_EQ(Counter(), balance + 50);
  // coinsPer adds up across pickups: 25 + 25 = 50.
  EXPECT_EQ(gc->coinsPer, 50);
}

TEST_F(GameControllerTest, AnAmountCountsUpFromTheShownIntegerInEightTenths) {
  OpenBattleScene();
  // The label is set apart from the real balance on purpose. Counting starts from the number shown
  // but ends at the stored balance plus 300.
  gc->coinsText->text = "100";
  const int balance = ConfigDataReaderWriter::GetCurCoin();
  gc->AddCoin(300);
  EXPECT_EQ(ConfigDataReaderWriter::GetCurCoin(), balance + 300);
  EXPECT_EQ(gc->coinsPer, 300);
  Seconds(0.4f);
  EXPECT_GT(Counter(), 100);
  EXPECT_LT(Counter(), balance + 300);
  // 0.4 + 0.5 = 0.9 seconds, just past the 0.8 of the count-up, so the label must have landed on
  // the exact total.
  Seconds(0.5f);
  EXPECT_EQ(gc->coinsText->text, std::to_string(balance + 300));
}

TEST_F(GameControllerTest, ScoreAddsToTheGateAndTheRun) {
  OpenBattleScene();
  EnterBattle();
  // A head start of 50 separates the two totals: scorePer gets only 7 + 3 = 10, while score and
  // its label reach 60.
  gc->score = 50;
  gc->AddScore(7);
  gc->AddScore(3);
  EXPECT_EQ(gc->scorePer, 10);
  EXPECT_EQ(gc->score, 60);
  EXPECT_EQ(gc->scoreText->text, "60");
}

TEST_F(GameControllerTest, PauseHoldsTheResultUntilTheGameResumes) {
  OpenBattleScene();
  EnterBattle();
  gc->GameOver();
  gc->OpenPauseMenu();
  EXPECT_EQ(Time::timeScale(), 0);
  EXPECT_TRUE(gc->mainMenuPanel->activeSelf());
  EXPECT_TRUE(gc->frontPanelPause->activeSelf());
  EXPECT_FALSE(gc->frontPanelUpGrade->activeSelf());
  EXPECT_FALSE(gc->pauseButton->activeSelf());
  EXPECT_FALSE(PlayerMoving::instance->controlIsActive);
  EXPECT_FALSE(PlayerShooting::instance->shootingIsActive);
  // Hidden by hand so that the check after ResumeTheGame can tell that resuming shows it again.
  SceneObject* tc = gc->quit->Find("QuitWindow")->GetComponent<UILevelCrl>()->tc.get();
  tc->SetActive(false);

  // Far longer than the 1.6 seconds that are enough after resuming, so a hidden panel means the
  // wait is frozen and not merely unfinished.
  Seconds(5);
  EXPECT_FALSE(gc->winPanel.gameWinPanel->activeSelf()) << "scaled waits hold at time scale 0";

  gc->ResumeTheGame();
  EXPECT_EQ(Time::timeScale(), 1);
  EXPECT_TRUE(PlayerMoving::instance->controlIsActive);
  EXPECT_TRUE(PlayerShooting::instance->shootingIsActive);
  EXPECT_TRUE(tc->activeSelf());
  Seconds(1.6f);
  EXPECT_TRUE(gc->winPanel.gameWinPanel->activeSelf());
}

TEST_F(GameControllerTest, ShipChoicePageAndSettingsPanel) {
  OpenBattleScene();
  gc->OpenChooseShipMenu();
  EXPECT_TRUE(gc->frontPanelUpGrade->activeSelf());
  EXPECT_FALSE(gc->frontPanelPause->activeSelf());
  EXPECT_EQ(Time::timeScale(), 0);

  gc->SetStartSkin("rocket");
  EXPECT_EQ(PlayerShooting::instance->activeShootingMode, ActiveShootingMode::Rocket);
  // Asked for after rocket, so an ignored request can be told apart from a fall back to some
  // default mode.
  gc->SetStartSkin("laser");
  EXPECT_EQ(PlayerShooting::instance->activeShootingMode, ActiveShootingMode::Rocket) << "unknown modes change nothing";

  // Only exactly -1 and 1 are taken as directions. Any other number, here 0, 2 and -3, must leave
  // the touch at 0.
  for (int press : {-1, 1, 0, 2, -3}) {
    gc->OnPressd(press);
    EXPECT_EQ(gc->leftOrRightTouch, press == -1 || press == 1 ? press : 0) << press;
  }
  // The loop ends with the touch at 0, so a fresh press is needed for OnUp to have something to
  // clear.
  gc->OnPressd(1);
  gc->OnUp();
  EXPECT_EQ(gc->leftOrRightTouch, 0);
}

}  // namespace
}  // namespace ng::test
