// The start scene played through its widgets: first start, the mode choice
// with Endless locked and unlocked, the language switch carried into the
// battle scene, the volumes and switches kept, the name dialog, the way back
// from the hangar and the quit question.
#include <gtest/gtest.h>

#include "data/stored_keys.h"
#include "e2e/start_scene_fixture.h"
#include "flow/game_controller.h"
#include "frontend/settings.h"
#include "frontend/sound_manager.h"
#include "frontend/weaponlocked.h"
#include "online/server.h"
#include "platform/core/version.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace ng::test {
namespace {

// Presses widgets by path and checks what follows in labels, stored settings, the singletons and
// the app's quit flag. ChooseMode waits for the background load before it presses play, and
// WaitForTheHangar has to succeed before battle objects are read. From then on
// StartScreen::instance is null, so Label, Showing and LanguageToggle, which look things up
// through it, work again only once the start scene is back.
Toggle* LanguageToggle(const char* name) {
  return StartScreen::instance->gameObject()->Find(std::string("Setting/PopupPanel/Language/") + name)->GetComponent<Toggle>();
}

// Looked up anew on each call, so checks after a scene change do not rely on a pointer taken
// before it. The sound manager has to exist already, as there is no null check.
AudioSource* Music() { return SoundManager::instance->audioSourceBgm.get(); }

TEST_F(StartSceneTest, FirstStartIsChineseLoadsTheBattleBehindAndShowsTheHelpOnTheFirstPlay) {
  Frames(1);
  EXPECT_EQ(SceneName(), "Start");
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kLanguage), "cns");
  // 1 marks the first start. Once the start scene has been loaded a second time the tests below
  // expect -1, and the help window then stays closed in the hangar.
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kOnce), 1);
  // After a single frame the battle is still loading, so play is disabled and the loading bar
  // shows. ChooseMode further down polls this same flag until it turns true.
  EXPECT_FALSE(PlayButton()->interactable());
  EXPECT_TRUE(Showing("PlayTitle/LoadingBar"));
  // Switched on and off directly, so the check of the language toggles does not depend on the menu
  // button.
  StartScreen::instance->gameObject()->Find("Setting")->SetActive(true);
  EXPECT_TRUE(LanguageToggle("ChinaStyle_Toggle")->isOn());
  EXPECT_FALSE(LanguageToggle("English_Toggle")->isOn());
  StartScreen::instance->gameObject()->Find("Setting")->SetActive(false);
  EXPECT_EQ(Label("Img_bottom/menu_setting/txt_setting"), "设置");
  EXPECT_EQ(Label("Img_bottom/menu_Leaderboard/txt_Leaderboard"), "排行");
  EXPECT_EQ(Label("Tips_FalseOrTure/PopupPanel/PopupBg/Text"), "通过第十关解锁");
  EXPECT_EQ(StartScreen::instance->titleImg->sprite, "title_cns");
  EXPECT_EQ(Label("Version"), "v" + std::string(kVersion));
  EXPECT_TRUE(Music()->isPlaying());
  EXPECT_EQ(Music()->clip->name, "Sounds/BGM/bgm_ui");

  ChooseMode("GameModes_Common");
  ASSERT_TRUE(WaitForTheHangar());
  EXPECT_EQ(SceneName(), "Battle");
  // The mode choice is stored as a number: 0 for the common mode here, 1 for Endless in the next
  // test.
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kGameType), 0);
  EXPECT_TRUE(UICanvas::Instance()->gameObject()->Find("HelpWindow")->activeInHierarchy());
  // The leaderboard client came along; the start screen did not.
  EXPECT_TRUE(Server::instance);
  EXPECT_FALSE(StartScreen::instance);
}

TEST_F(StartSceneTest, EndlessIsLockedUntilUnlkThenStartsAnEndlessBattle) {
  // ChooseMode ends with the press on the mode button and does not expect a scene change, so it
  // serves for the refused choice too.
  ChooseMode("GameModes_Endless");
  Frames(2);
  EXPECT_EQ(SceneName(), "Start");
  EXPECT_TRUE(Showing("Tips_FalseOrTure"));
  ASSERT_TRUE(PressWidget("StartScreen/Tips_FalseOrTure/OKButton"));
  EXPECT_FALSE(Showing("Tips_FalseOrTure"));

  // Written while the mode choice is still open. The next press has to take it up without a reload
  // of the scene or another press on play.
  StoredSettings::SetInt(StoredKeys::kUnlock, 1);
  ASSERT_TRUE(PressWidget("StartScreen/GameMode/GameModes_Endless"));
  ASSERT_TRUE(WaitForTheHangar());
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kGameType), 1);
  EXPECT_EQ(GameController::instance->gameType, GameType::Endless);
}

TEST_F(StartSceneTest, EnglishRelabelsTheStartScreenAtOnceAndTheBattleSceneWhenItLoads) {
  ASSERT_TRUE(PressWidget("StartScreen/Img_bottom/menu_setting"));
  ASSERT_TRUE(Showing("Setting"));
  ASSERT_TRUE(PressWidget("StartScreen/Setting/PopupPanel/Language/English_Toggle"));
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kLanguage), "en");
  EXPECT_TRUE(LanguageToggle("English_Toggle")->isOn());
  EXPECT_FALSE(LanguageToggle("ChinaStyle_Toggle")->isOn());
  EXPECT_EQ(Label("Setting/PopupPanel/BG_title/TitleText"), "Setting");
  EXPECT_EQ(Label("Setting/PopupPanel/MusicSilder/CategoryText"), "BGM");
  EXPECT_EQ(Label("Img_bottom/menu_Leaderboard/txt_Leaderboard"), "Ranking");
  EXPECT_EQ(Label("RankNameEdit/SureButton/Text"), "OK");
  EXPECT_EQ(StartScreen::instance->btnEndlessImg->sprite, "mode_endless_en");
  ASSERT_TRUE(PressWidget("StartScreen/Setting/PopupPanel/Close"));

  ChooseMode("GameModes_Common");
  ASSERT_TRUE(WaitForTheHangar());
  // Label cannot be used here, because it searches under the start screen and that is gone by now.
  // The battle scene's object is looked up by its type instead.
  auto* locked = FindObjectOfType<Weaponlocked>(true);
  ASSERT_TRUE(locked);
  EXPECT_EQ(locked->L1->Find("Text")->GetComponent<Text>()->text, "Locked");
}

TEST_F(StartSceneTest, VolumesAndSwitchesApplyAtOnceAndComeBackAtTheNextStart) {
  ASSERT_TRUE(PressWidget("StartScreen/Img_bottom/menu_setting"));
  // A press on the middle of a track puts the value there.
  TapWidget("StartScreen/Setting/PopupPanel/MusicSilder/Slider");
  TapWidget("StartScreen/Setting/PopupPanel/SoundSilder/Slider");
  // The middle of the track stands for 0.5, and the tolerance accepts 0.48 to 0.52, since a tap
  // need not land on the exact value. The stored setting and the player's volume have to agree.
  EXPECT_NEAR(StoredSettings::GetFloat(StoredKeys::kMusicVolume), 0.5f, 0.02f);
  EXPECT_NEAR(Music()->volume, 0.5f, 0.02f);
  EXPECT_NEAR(SoundManager::instance->audioSource->volume, 0.5f, 0.02f);

  ASSERT_TRUE(PressWidget("StartScreen/Setting/PopupPanel/MusicIcon"));
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kMusic), "Off");
  EXPECT_FALSE(Music()->isPlaying());
  EXPECT_EQ(Settings::instance->musicIcon->firedTriggers().back(), "Off");
  ASSERT_TRUE(PressWidget("StartScreen/Setting/PopupPanel/SoundIcon"));
  EXPECT_EQ(StoredSettings::GetString(StoredKeys::kSound), "Off");

  // The next start: the sliders and players as left, the music still off.
  SceneManager::LoadScene(scenes::kStartSceneIndex);
  // Lets the reloaded scene come up. The checks below go through the instances again and keep
  // nothing from before the load.
  Frames(2);
  EXPECT_NEAR(StartScreen::instance->sliderBGM->value(), 0.5f, 0.02f);
  EXPECT_NEAR(StartScreen::instance->sliderUI->value(), 0.5f, 0.02f);
  // Volume and switch are kept apart: the music comes back at half volume although it is switched
  // off and silent.
  EXPECT_NEAR(Music()->volume, 0.5f, 0.02f);
  EXPECT_FALSE(Music()->isPlaying());
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kOnce), -1);

  ASSERT_TRUE(PressWidget("StartScreen/Img_bottom/menu_setting"));
  Frames(1);
  // Comparing the whole list also proves that no other trigger fired. Pressing an icon to switch
  // it off fires "Off", as the music icon showed above, while an icon that comes up already off
  // fires "NotActive".
  EXPECT_EQ(Settings::instance->soundIcon->firedTriggers(), std::vector<std::string>{"NotActive"});
  // The same icon switches both ways, so a press on the restored "Off" state must start the music
  // again.
  ASSERT_TRUE(PressWidget("StartScreen/Setting/PopupPanel/MusicIcon"));
  EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(StartSceneTest, TheNameDialogSendsATypedNameAndNeverAnEmptyOne) {
  // Stored before the dialog is opened, because opening it is what fills the field with this name.
  StoredSettings::SetString(StoredKeys::kPlayerName, "老王");
  StoredSettings::SetInt(StoredKeys::kBestScore, 1200);
  ASSERT_TRUE(PressWidget("StartScreen/Img_bottom/menu_Leaderboard"));
  ASSERT_TRUE(Showing("RankNameEdit"));
  InputField* field = StartScreen::instance->nameField.get();
  EXPECT_EQ(field->text(), "老王");
  EXPECT_TRUE(Showing("RankNameEdit/PopupPanel/StatusText"));

  field->SetText("");
  ASSERT_TRUE(PressWidget("StartScreen/RankNameEdit/SureButton"));
  // Confirming an empty field must not fall back on the stored 老王: the client's name is empty and
  // the dialog stays up for another try.
  EXPECT_EQ(Server::instance->playerName, "");
  EXPECT_TRUE(Showing("RankNameEdit"));

  ASSERT_TRUE(PressWidget("StartScreen/RankNameEdit/InputField"));
  // The field was emptied above, so the inserted text is the whole name.
  field->InsertText("星际玩家");
  ASSERT_TRUE(PressWidget("StartScreen/RankNameEdit/SureButton"));
  EXPECT_EQ(Server::instance->playerName, "星际玩家");
  // The dialog has to be still open after a name was confirmed, or there would be no cancel button
  // to press. Only the name handed to the client is checked here, not a ranking.
  ASSERT_TRUE(PressWidget("StartScreen/RankNameEdit/CancelButton"));
  EXPECT_FALSE(Showing("RankNameEdit"));
}

TEST_F(StartSceneTest, BackFromTheHangarOpensTheStartSceneAndLoadsTheBattleBehindAgain) {
  ChooseMode("GameModes_Common");
  ASSERT_TRUE(WaitForTheHangar());
  // The first play opened this window. It is closed by hand before the back button is pressed, and
  // the last check of the test expects the second visit to leave it closed.
  UICanvas::Instance()->gameObject()->Find("HelpWindow")->SetActive(false);
  // Gives the key a value first, so that its absence later shows that the way back removed it and
  // not that it was never set.
  StoredSettings::SetInt(StoredKeys::kAcCoin, 40);
  ASSERT_TRUE(PressWidget("UICanvas/Weapons/BottomImage/BackButton"));
  Frames(2);
  ASSERT_EQ(SceneName(), "Start");
  // The run's one sound manager came along and still sounds the hangar's "back".
  const std::vector<AudioEvent>& effects = SoundManager::instance->audioSource->history();
  // An ASSERT, because calling back() on an empty vector is undefined.
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(effects.back().clip, "back");
  EXPECT_TRUE(SoundManager::instance->audioSource->isPlaying());
  EXPECT_EQ(Music()->clip->name, "Sounds/BGM/bgm_ui");
  EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kOnce), -1);
  EXPECT_FALSE(StoredSettings::HasKey(StoredKeys::kAcCoin));
  // The button becomes pressable only when the battle has loaded, so this shows that the
  // background load ran a second time.
  ASSERT_TRUE(WaitForThePlayButton());
  ChooseMode("GameModes_Common");
  ASSERT_TRUE(WaitForTheHangar());
  EXPECT_FALSE(UICanvas::Instance()->gameObject()->Find("HelpWindow")->activeInHierarchy());
}

TEST_F(StartSceneTest, EscapeClosesTheTopPopupThenAsksBeforeQuitting) {
  ASSERT_TRUE(PressWidget("StartScreen/Help"));
  ASSERT_TRUE(Showing("HelpWindow/Help1"));
  ASSERT_TRUE(PressWidget("StartScreen/HelpWindow/Help1"));
  ASSERT_TRUE(Showing("HelpWindow/Help2"));
  // One escape closes the whole help window even from its second page; it does not step back to
  // the first.
  StartScreen::instance->OnEscape();
  EXPECT_FALSE(Showing("HelpWindow"));
  // With no popup left open, the same call now brings up the quit question.
  StartScreen::instance->OnEscape();
  ASSERT_TRUE(Showing("QuitConfirm"));
  EXPECT_EQ(Label("QuitConfirm/PopupPanel/PopupBg/Text"), "退出游戏吗?");
  ASSERT_TRUE(PressWidget("StartScreen/QuitConfirm/CancelButton"));
  EXPECT_FALSE(app.quitRequested());
  // Cancelling must leave the question available, so the next escape has to bring it up again
  // before OK can be pressed.
  StartScreen::instance->OnEscape();
  ASSERT_TRUE(PressWidget("StartScreen/QuitConfirm/OKButton"));
  EXPECT_TRUE(app.quitRequested());
}

}  // namespace
}  // namespace ng::test
