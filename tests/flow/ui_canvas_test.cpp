// The hangar canvas: the battle-start sequence into the craft's entry, the
// first-run help pages, the gate selector, the tip popup, the craft-mode
// buttons and freezing the game behind the hangar.
#include <gtest/gtest.h>

#include "flow/battle_flow_fixture.h"
#include "hangar/craft_frame_fixture.h"
#include "platform/time/clock.h"

namespace ng::test {
namespace {

class UICanvasTest : public BattleFlowTest {
 protected:
  // Looks at the whole parent chain, so a child of a hidden window counts as not shown.
  bool Shows(const std::string& path) const { return Find(path)->activeInHierarchy(); }
  // Calls the button's handlers directly, without pointer input or hit testing, so it also works
  // on a button that is covered or hidden.
  void Press(const std::string& arrowPath) {
    Find(arrowPath)->GetComponent<Button>()->onClick.Invoke();
  }
};

TEST_F(UICanvasTest, BattleStartSlidesTheHangarAwayThenTheCraftEntersAndTheWavesBegin) {
  OpenBattleScene();
  // Both keys are written only so that their removal by BattleStart can be seen.
  StoredSettings::SetInt(StoredKeys::kAcCoin, 70);
  StoredSettings::SetInt(StoredKeys::kAcScore, 90);
  MyClick::Selected = true;
  Transform* weapons = canvas->Weapons->transform();
  // Taken before the slide begins; the end position is checked relative to it.
  const Vector3 start = weapons->position();

  EnemyWeaveCtrl* spawner = EnemyWeaveCtrl::Instance();
  spawner->enemyWeaveCount = -7;  // StartEnemyWeave resets it

  canvas->BattleStart();
  // No frame has run since BattleStart, so these checks cover what it does at once. Everything
  // later comes from its timed sequence.
  EXPECT_FALSE(StoredSettings::HasKey(StoredKeys::kAcCoin));
  EXPECT_FALSE(StoredSettings::HasKey(StoredKeys::kAcScore));
  EXPECT_FALSE(MyClick::Selected);
  EXPECT_FALSE(canvas->selectFrame->activeSelf());
  EXPECT_EQ(sound->audioSource->history().back().clip, "go");

  // The slide is still running here: the hangar is visible, its music plays and the game is not
  // active.
  Seconds(1.4f);
  EXPECT_TRUE(canvas->gameObject()->activeSelf());
  EXPECT_EQ(sound->audioSourceBgm->clip, sound->uiBgm);
  EXPECT_FALSE(gc->gameIsActive);
  // 1.4 + 0.85 = 2.25 seconds after the start. The hangar has moved down by 20 and been hidden,
  // and the music has changed.
  Seconds(0.85f);
  EXPECT_EQ(weapons->position(), (start + Vector3{0, -20, 0}));
  EXPECT_EQ(sound->audioSourceBgm->clip->name, SoundLibrary::kNormalBattleMusic);
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  EXPECT_FALSE(canvas->IsActive);
  EXPECT_TRUE(gc->gameIsActive) << "the entry counts as part of the gate";
  EXPECT_FALSE(craft->gameObject()->activeSelf()) << "hidden in the first blast";
  EXPECT_TRUE(gc->touchPadPanel->activeSelf());
  EXPECT_EQ(gc->levelGateText->text, "Level : 1");
  // The marker is untouched, so the game is already active while the waves have not begun.
  EXPECT_EQ(spawner->enemyWeaveCount, -7);

  // 3.85 seconds in. The craft is placed and scaled for battle while still hidden, so it never
  // appears at its hangar position.
  Seconds(1.6f);
  EXPECT_EQ(craft->transform()->position(), gc->playerPosOnGame->transform()->position());
  EXPECT_EQ(craft->transform()->localScale(), (Vector3{0.6f, 0.61f, 0.6f}));
  EXPECT_FALSE(craft->gameObject()->activeSelf());
  // 5.35 seconds in, the craft is visible and the marker has been replaced, which shows that
  // StartEnemyWeave ran.
  Seconds(1.5f);
  EXPECT_TRUE(craft->gameObject()->activeSelf());
  EXPECT_EQ(spawner->enemyWeaveCount, spawner->enemyWeaveNum) << "the crash waves were started";
}

TEST_F(UICanvasTest, EndlessBattleShowsTheScoreGroupAndItsTitle) {
  // Stored before the scene opens, because the gate selector is already hidden by the time
  // OpenBattleScene returns.
  StoredSettings::SetInt(StoredKeys::kGameType, 1);
  OpenBattleScene();
  EXPECT_FALSE(canvas->gameLevelSelect->activeSelf()) << "no gate choice in Endless";
  EnterBattle();
  EXPECT_EQ(gc->gameType, GameType::Endless);
  EXPECT_EQ(gc->chanceForCoin, 0);
  // The label's parent is checked because the whole coin group is switched off, not just its
  // number.
  EXPECT_FALSE(gc->coinsText->gameObject()->parent()->activeSelf());
  EXPECT_TRUE(gc->scoreText->gameObject()->parent()->activeSelf());
  EXPECT_EQ(gc->levelGateText->text, "无尽挑战");
  EXPECT_EQ(sound->audioSourceBgm->clip->name, SoundLibrary::kEndlessBattleMusic);
}

TEST_F(UICanvasTest, FirstRunShowsHelpPageOneThenPageTwoInsteadOfTheBattle) {
  // The value 1 marks a first run. Showing page two changes it to -1, so the pages are not due
  // again.
  StoredSettings::SetInt(StoredKeys::kOnce, 1);
  // Registers the battle scene with a help window added. The window has to be part of the scene as
  // it is built, so that it is there when the canvas starts.
  SceneManager::Register(1, "battle", [this](Scene& s) {
    Build(s);
    SceneObject* window = canvas->gameObject()->CreateChild<RectTransform>("HelpWindow");
    window->CreateChild<RectTransform>("Help1");
    window->CreateChild<RectTransform>("Help2");
    // Starts hidden, so page one can only be visible if the canvas opened the window itself.
    window->SetActive(false);
  });
  SceneManager::LoadScene(1);
  // Runs frames until the canvas has started. The limit turns a scene that never starts into a
  // failed test instead of an endless loop.
  for (int i = 0; i < 100000 && !canvas->hasStarted; ++i) Frames(1);
  Frames(1);
  EXPECT_TRUE(Shows("HelpWindow/Help1"));
  EXPECT_FALSE(Shows("HelpWindow/Help2"));
  EXPECT_FALSE(craft->gameObject()->activeSelf());
  EXPECT_FALSE(hud->activeSelf());

  // While page one is open, this call only turns the page and does not start the battle.
  canvas->BattleStart();
  EXPECT_TRUE(Shows("HelpWindow/Help2"));
  EXPECT_FALSE(Shows("HelpWindow/Help1"));
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kOnce), -1);
  // Longer than the 2.25 seconds after which a started battle has hidden the hangar, so a visible
  // canvas means none was started.
  Seconds(3);
  EXPECT_TRUE(canvas->gameObject()->activeSelf()) << "no battle yet";

  canvas->BattleStart();  // closing page 2
  Seconds(2.3f);
  EXPECT_FALSE(canvas->gameObject()->activeSelf());
  EXPECT_TRUE(gc->gameIsActive);
}

TEST_F(UICanvasTest, TheGateSelectorStaysWithinOneAndThePassedGate) {
  OpenBattleScene();
  // The passed gate is the upper limit. The current gate is set to the same 3, so the first press
  // to the right must change nothing.
  ConfigDataReaderWriter::SetLevelGatePassed(3);
  ConfigDataReaderWriter::WriteCurLevelGate(3);
  const char* left = "Weapons/GameLevelSelect/LeftButton";
  const char* right = "Weapons/GameLevelSelect/RightButton";
  Press(right);
  EXPECT_EQ(ConfigDataReaderWriter::ReadCurLevelGate(), 3);
  // From gate 3 the presses give 2, then 1, and the third stays at 1, the lower limit. The label
  // must follow each time.
  for (int want : {2, 1, 1}) {
    Press(left);
    EXPECT_EQ(ConfigDataReaderWriter::ReadCurLevelGate(), want);
    EXPECT_EQ(CanvasText("Weapons/GameLevelSelect/LevelNum"), std::to_string(want));
  }
  Press(right);
  EXPECT_EQ(ConfigDataReaderWriter::ReadCurLevelGate(), 2);
}

TEST_F(UICanvasTest, TipsNameTheRewardForMissingCoinsAndHideTheAdvertForTheRest) {
  OpenBattleScene();
  // The advert's reward depends on the current gate; at gate 3 its label reads 1500.
  LevelController::CurLevelGate = 3;
  const std::string button = "Tips/Frame/AD/Button";
  struct TipCase {
    std::string text;
    bool adShown;
    std::string adLabel;
  };
  // Put together after the scene is open, because opening it is what fills in the game's label
  // texts.
  const std::string reward = GameController::Crystal + "*1500";
  // The LevelMax text is wrapped in asterisks to show that a tip is recognised by what it
  // contains, not by an exact match. An unknown text keeps the advert button. Being last, after
  // three tips that hide the button, it also shows that the button comes back.
  const TipCase cases[] = {
      {UICanvas::CrystalNotEnough, true, reward},
      {UICanvas::CaveMax, false, reward},
      {"*" + UICanvas::LevelMax + "*", false, reward},
      {UICanvas::AdNotReady, false, reward},
      {"other", true, reward},
  };
  for (const TipCase& c : cases) {
    canvas->Tips(c.text);
    EXPECT_TRUE(Shows("Tips"));
    EXPECT_EQ(CanvasText("Tips/Frame/Text"), c.text);
    EXPECT_EQ(Shows(button), c.adShown) << c.text;
    EXPECT_EQ(CanvasText(button + "/Text"), c.adLabel) << c.text;
  }
  Seconds(2);
  EXPECT_TRUE(Shows("Tips")) << "no timer hides it";
  canvas->HideTips("");
  EXPECT_FALSE(Shows("Tips"));
}

TEST_F(UICanvasTest, APortraitScreenPullsTheHangarModelsNearer) {
  // The portrait size must give layer -1 and a match value of 0.23. The landscape size must give
  // layer 0 and leave the match value at 1.
  for (auto [width, height, layer] : {std::tuple{1080, 1920, -1.0f}, std::tuple{1920, 1080, 0.0f}}) {
    Screen::SetSize(width, height);
    // Neither case expects 5, so the canvas has to write the layer in both.
    GameController::layerNum = 5;
    SceneObject* o = Make("Canvas");
    // The scaler has to be on the object before UICanvas is added, because the canvas adjusts it
    // while being added. No frame runs before the checks.
    auto* scaler = o->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 1;
    o->AddComponent<UICanvas>();
    EXPECT_EQ(GameController::layerNum, layer) << width << "x" << height;
    EXPECT_EQ(scaler->matchWidthOrHeight, layer < 0 ? 0.23f : 1.0f);
    DestroyImmediate(o);
  }
}

TEST_F(UICanvasTest, TheShowingHangarFreezesTheGameOnePhysicsStepLater) {
  OpenBattleScene();
  auto* steering = craft->GetComponent<PlayerMoving>();
  for (bool showing : {false, true}) {
    SCOPED_TRACE(showing ? "hangar showing" : "hangar hidden");
    canvas->IsActive = showing;
    // Both values are put back on each pass, so a freeze can only come from the calls below.
    Time::SetTimeScale(1);
    steering->controlIsActive = true;
    canvas->StopGameWhenUICanvasShow();
    canvas->StopGameWhenUICanvasShow();  // a second call replaces the first
    EXPECT_EQ(Time::timeScale(), 1.0f) << "not at once";
    // The freeze waits for a physics step, and three frames give it time to arrive.
    Frames(3);
    EXPECT_EQ(Time::timeScale(), showing ? 0.0f : 1.0f);
    EXPECT_EQ(steering->controlIsActive, !showing);
  }
}

using UICanvasCraftModeTest = CraftFrameTest;

TEST_F(UICanvasCraftModeTest, CraftModeSwapsTheButtonsAndSetsUpTheFrameOnTheWornBody) {
  OpenWithFrame();
  // Set before craft mode is entered, because the frame's price text is filled in during that
  // set-up.
  SetPrice(CraftSkin::One, 2000);
  // ChangeButton4Craft works in both directions: this flag chooses the craft buttons when true and
  // the weapon buttons when false.
  MyClick::Selected = true;
  canvas->ChangeButton4Craft();
  for (const Ref<SceneObject>& weaponMode : {canvas->SellButton, canvas->LevelButton, canvas->PriceText})
    EXPECT_FALSE(weaponMode->activeSelf()) << weaponMode->name();
  for (const Ref<SceneObject>& craftMode : {canvas->btnBuyCraft, canvas->btnLevelCraft, canvas->textLevelPriceCraft})
    EXPECT_TRUE(craftMode->activeSelf()) << craftMode->name();
  EXPECT_TRUE(frame->inited) << "set up while still hidden";
  EXPECT_FALSE(frame->gameObject()->activeSelf());
  EXPECT_EQ(frame->craftSkin, CraftSkin::One);
  EXPECT_EQ(frame->textLevelPrice->text, "Price：7000");
  EXPECT_EQ(frame->textWeaponCave->text, "Slots：4");

  // The hangar's craft upgrade button levels the worn body.
  RW::SetCurCoin(7000);
  Press(frame->btnLevelUp);
  EXPECT_EQ(RW::GetSkinLevel(CraftSkin::One), 2);
  EXPECT_EQ(RW::GetCurCoin(), 0);

  // A second entry into craft mode sets nothing up twice: one press, one level.
  canvas->ChangeButton4Craft();
  // Enough coins for more than one upgrade. If the second entry had attached the button's handler
  // again, one press would take the level from 2 to 4 instead of 3.
  RW::SetCurCoin(100000);
  Press(frame->btnLevelUp);
  EXPECT_EQ(RW::GetSkinLevel(CraftSkin::One), 3);

  MyClick::Selected = false;
  canvas->ChangeButton4Craft();
  EXPECT_TRUE(canvas->SellButton->activeSelf());
  EXPECT_FALSE(canvas->btnBuyCraft->activeSelf());
}

}  // namespace
}  // namespace ng::test
