/*
 * Prepares the start screen and answers its controls. Start looks the widgets up by path before
 * anything else, because the language step and the confirm handler work through those references;
 * it then restores the volumes and applies the stored language. The stored settings link one visit
 * to the next: the slider handlers and LanguageChange write them, and Start reads them back. Sound
 * goes through the run's one SoundManager, which may be absent, so each use checks for it first.
 */
#include "frontend/start_screen.h"

#include <utility>

#include "data/stored_keys.h"
#include "flow/widget_access.h"
#include "frontend/sound_manager.h"
#include "online/server.h"
#include "platform/core/version.h"
#include "platform/io/stored_settings.h"

namespace ng {
namespace {

// Null when `path` leads nowhere, so the result has to be checked before it is dereferenced.
// `root` itself is used unchecked and must be a live object.
template <class C>
Ref<C> Widget(const SceneObject* root, std::string_view path) {
  SceneObject* o = root->Find(path);
  return o ? o->GetComponent<C>() : nullptr;
}

// The toggle a language label belongs to (its parent).
Toggle* ToggleOf(const Ref<Text>& label) {
  // The text sits on the child and the Toggle one level up: for ".../English_Toggle/Label" this
  // step reaches English_Toggle.
  SceneObject* parent = label ? label->gameObject()->parent() : nullptr;
  return parent ? parent->GetComponent<Toggle>() : nullptr;
}

// An empty sprite name keeps the current picture, so a language with no sprite set in the scene
// does not blank the image.
void SetSprite(const Ref<Image>& image, const std::string& sprite) {
  if (image && !sprite.empty()) image->sprite = sprite;
}

// One language's strings. Both tables below fill it by position, so a new field needs its string
// at the same place in each; a string left off the end would be a null pointer.
struct Labels {
  const char* setting;
  const char* leaderboard;
  const char* help;
  const char* sound;
  const char* music;
  const char* language;
  const char* chinese;
  const char* english;
  const char* loading;
  const char* tipTitle;
  const char* tip;
  const char* ok;
  const char* cancel;
  const char* nickname;
  const char* quit;
};

constexpr Labels kChineseLabels{"设置", "排行", "帮助", "音效", "背景",   "语言", "简体中文",
                                "英文", "加载", "提示", "通过第十关解锁", "确定", "取消", "昵称", "退出游戏吗?"};
constexpr Labels kEnglishLabels{"Setting", "Ranking", "Help", "Effect", "BGM", "Language", "Simple Chinese", "English",
                                "Loading", "Tip", "It will be unlocked after Level.10", "OK", "Cancel", "Nickname",
                                "Quit the game?"};

}  // namespace

void StartScreen::Awake() {
  instance.Claim(this);
  // Removed each time this screen wakes, so a value left under the key does not outlast a return
  // to the start scene.
  if (StoredSettings::HasKey(StoredKeys::kAcCoin)) StoredSettings::DeleteKey(StoredKeys::kAcCoin);
  // Has to come before Start, which reads the language key with no fallback of its own.
  StoredKeys::EnsureLanguage();
}

void StartScreen::Start() {
  FindWidgets();
  if (btnConfirm) {
    // The handler holds a Ref and tests it, so a click that arrives after the screen is gone does
    // nothing.
    btnConfirm->onClick.AddListener([self = Ref<StartScreen>(this)] {
      if (self) self->OnBtnConfirm();
    });
  }
  // Ahead of the menu music, so that music begins at the stored volume.
  RestoreVolumes();
  // Back from a battle the run's sound manager may still play battle music.
  if (SoundManager::instance) SoundManager::instance->EnsureMenuMusic();
  widgets::SetText(versionText, "v" + std::string(kVersion));
  const std::string language = StoredSettings::GetString(StoredKeys::kLanguage);
  // Writes the value just read back unchanged; the call is made for the relabelling.
  LanguageChange(language);
  ShowLanguageToggles(language);
}

// The paths must match the scene's object names letter for letter, unusual spellings included. A
// renamed object shows up as a null reference, not as an error here.
void StartScreen::FindWidgets() {
  const SceneObject* root = gameObject();
  leaderboardText = Widget<Text>(root, "Img_bottom/menu_Leaderboard/txt_Leaderboard");
  settingText = Widget<Text>(root, "Img_bottom/menu_setting/txt_setting");
  helpText = Widget<Text>(root, "Help/Text");
  settingTextIn = Widget<Text>(root, "Setting/PopupPanel/BG_title/TitleText");
  soundText = Widget<Text>(root, "Setting/PopupPanel/SoundSilder/CategoryText");
  musicText = Widget<Text>(root, "Setting/PopupPanel/MusicSilder/CategoryText");
  languageText = Widget<Text>(root, "Setting/PopupPanel/Language/CategoryText");
  lgeTextCns = Widget<Text>(root, "Setting/PopupPanel/Language/ChinaStyle_Toggle/Label");
  lgeTextEn = Widget<Text>(root, "Setting/PopupPanel/Language/English_Toggle/Label");
  loadText = Widget<Text>(root, "PlayTitle/Loading");
  versionText = Widget<Text>(root, "Version");
  titleImg = Widget<Image>(root, "Img_title");
  btnCommImg = Widget<Image>(root, "GameMode/GameModes_Common");
  btnEndlessImg = Widget<Image>(root, "GameMode/GameModes_Endless");
  help1Img = Widget<Image>(root, "HelpWindow/Help1");
  help2Img = Widget<Image>(root, "HelpWindow/Help2");
  tipTitleText = Widget<Text>(root, "Tips_FalseOrTure/PopupPanel/BG_title/TitleText");
  tipText = Widget<Text>(root, "Tips_FalseOrTure/PopupPanel/PopupBg/Text");
  btnTipText = Widget<Text>(root, "Tips_FalseOrTure/OKButton/Text");
  quitTitleText = Widget<Text>(root, "QuitConfirm/PopupPanel/BG_title/TitleText");
  quitText = Widget<Text>(root, "QuitConfirm/PopupPanel/PopupBg/Text");
  quitOkText = Widget<Text>(root, "QuitConfirm/OKButton/Text");
  quitCancelText = Widget<Text>(root, "QuitConfirm/CancelButton/Text");
  leaderBoard = root->Find("Rank");
  rankNameEdit = root->Find("RankNameEdit");
  // These paths start below the dialog, not below the screen. Without the dialog the references
  // are not filled here, and Start has no confirm button to listen to.
  if (SceneObject* dialog = rankNameEdit.get()) {
    btnConfirm = Widget<Button>(dialog, "SureButton");
    btnCancel = Widget<Button>(dialog, "CancelButton");
    nameField = Widget<InputField>(dialog, "InputField");
    rankNameTitle = Widget<Text>(dialog, "PopupPanel/TitleText");
  }
}

// A volume is restored only when its player exists and its key has been stored; otherwise player
// and slider keep the values they have.
void StartScreen::RestoreVolumes() {
  SoundManager* sound = SoundManager::instance.get();
  if (sound && sound->audioSourceBgm && StoredSettings::HasKey(StoredKeys::kMusicVolume)) {
    sound->audioSourceBgm->volume = StoredSettings::GetFloat(StoredKeys::kMusicVolume);
    // Set without notifying, so that restoring a volume does not count as the player moving the
    // slider.
    if (sliderBGM) sliderBGM->SetValueWithoutNotify(sound->audioSourceBgm->volume);
  }
  if (sound && sound->audioSource && StoredSettings::HasKey(StoredKeys::kEffectsVolume)) {
    sound->audioSource->volume = StoredSettings::GetFloat(StoredKeys::kEffectsVolume);
    if (sliderUI) sliderUI->SetValueWithoutNotify(sound->audioSource->volume);
  }
}

// Sets both toggles from one value, so at most one is on; a language other than the two known ones
// turns both off. Listeners are not notified, since this only shows a choice already made.
void StartScreen::ShowLanguageToggles(std::string_view language) {
  if (Toggle* cns = ToggleOf(lgeTextCns)) cns->SetIsOnWithoutNotify(language == StoredKeys::kChinese);
  if (Toggle* en = ToggleOf(lgeTextEn)) en->SetIsOnWithoutNotify(language == StoredKeys::kEnglish);
}

void StartScreen::LanguageChange(std::string_view language) {
  // Stored before the check below, so an unknown language is kept as well, while the labels and
  // sprites stay as they were.
  StoredSettings::SetString(StoredKeys::kLanguage, language);
  const bool chinese = language == StoredKeys::kChinese;
  if (!chinese && language != StoredKeys::kEnglish) return;
  const Labels& l = chinese ? kChineseLabels : kEnglishLabels;
  // Each row pairs a widget with the string it shows, both as pointers to members, so one list
  // serves both languages. A string may serve several widgets: in English, settingText and
  // settingTextIn both get "Setting", and the tip and quit popups share the title "Tip".
  const std::pair<Ref<Text> StartScreen::*, const char* Labels::*> texts[] = {
      {&StartScreen::settingText, &Labels::setting},    {&StartScreen::leaderboardText, &Labels::leaderboard},
      {&StartScreen::helpText, &Labels::help},          {&StartScreen::settingTextIn, &Labels::setting},
      {&StartScreen::soundText, &Labels::sound},        {&StartScreen::musicText, &Labels::music},
      {&StartScreen::languageText, &Labels::language},  {&StartScreen::lgeTextCns, &Labels::chinese},
      {&StartScreen::lgeTextEn, &Labels::english},      {&StartScreen::loadText, &Labels::loading},
      {&StartScreen::tipTitleText, &Labels::tipTitle},  {&StartScreen::tipText, &Labels::tip},
      {&StartScreen::btnTipText, &Labels::ok},          {&StartScreen::rankNameTitle, &Labels::nickname},
      {&StartScreen::quitTitleText, &Labels::tipTitle}, {&StartScreen::quitText, &Labels::quit},
      {&StartScreen::quitOkText, &Labels::ok},          {&StartScreen::quitCancelText, &Labels::cancel},
  };
  // `this->*widget` is this screen's reference and `l.*label` the string from the chosen table. A
  // new label therefore needs a row above, a field in Labels and a string in both tables.
  for (const auto& [widget, label] : texts) widgets::SetText(this->*widget, l.*label);
  // The dialog's two buttons are held as Button references with the caption on a child, so they
  // cannot be rows of the table.
  if (btnConfirm) widgets::SetChildText(btnConfirm->gameObject(), "Text", l.ok);
  if (btnCancel) widgets::SetChildText(btnCancel->gameObject(), "Text", l.cancel);
  SetSprite(titleImg, chinese ? titleSpriteCns : titleSpriteEn);
  SetSprite(btnCommImg, chinese ? commSpriteCns : commSpriteEn);
  SetSprite(btnEndlessImg, chinese ? endlessSpriteCns : endlessSpriteEn);
  SetSprite(help1Img, chinese ? help1Cns : help1En);
  SetSprite(help2Img, chinese ? help2Cns : help2En);
}

void StartScreen::LeaderboardOnClicked() {
  // With no stored name the field keeps its present text.
  if (nameField && StoredSettings::HasKey(StoredKeys::kPlayerName))
    nameField->SetText(StoredSettings::GetString(StoredKeys::kPlayerName));
  widgets::Show(rankNameEdit, true);
}

void StartScreen::OnBtnConfirm() {
  if (!nameField || nameField->text().empty() || !Server::instance) return;
  const std::string name = nameField->text();
  // Set before the upload call, so the server object already holds the name while that call runs.
  // The dialog is not closed here.
  Server::instance->playerName = name;
  Server::instance->UpdaLoadPlayerInfo(name, StoredSettings::GetInt(StoredKeys::kBestScore),
                                       StoredSettings::GetInt(StoredKeys::kBestScoreEndless));
}

void StartScreen::OnBackMusicSlider(float value) {
  if (SoundManager::instance && SoundManager::instance->audioSourceBgm)
    SoundManager::instance->audioSourceBgm->volume = value;
  // Stored even when there is no player to adjust, so a later RestoreVolumes can still apply it.
  StoredSettings::SetFloat(StoredKeys::kMusicVolume, value);
}

void StartScreen::OnUiMusicSlider(float value) {
  if (SoundManager::instance && SoundManager::instance->audioSource) SoundManager::instance->audioSource->volume = value;
  // The key RestoreVolumes reads for the effects player; the music key is left alone.
  StoredSettings::SetFloat(StoredKeys::kEffectsVolume, value);
}

void StartScreen::OpenHelp() {
  // The pages are reset before the window is shown. Escape hides only the window, so one closed on
  // its second page would otherwise reopen there.
  widgets::Show(help1Img, true);
  widgets::Show(help2Img, false);
  // The window is the parent of the first page, as in "HelpWindow/Help1".
  if (help1Img) widgets::Show(help1Img->gameObject()->parent(), true);
}

void StartScreen::NextHelpPage() {
  // The visible page is the only state: the first tap swaps page one for page two, and the second
  // finds page one hidden and closes the window.
  if (widgets::Showing(help1Img)) {
    widgets::Show(help1Img, false);
    widgets::Show(help2Img, true);
  } else if (help1Img) {
    widgets::Show(help1Img->gameObject()->parent(), false);
  }
}

}  // namespace ng

namespace ng {

// One press closes one popup. With "Setting" and "GameMode" both open, the first press hides
// "Setting", the second "GameMode", and the third brings up the quit question. That question heads
// the list, so one more press dismisses it.
void StartScreen::OnEscape() {
  // Topmost first: the later a popup is built, the higher it draws.
  for (const char* popup : {"QuitConfirm", "RankNameEdit", "Rank", "HelpWindow", "Tips_FalseOrTure", "Setting",
                            "GameMode"}) {
    SceneObject* o = gameObject()->Find(popup);
    if (widgets::Showing(o)) {
      o->SetActive(false);
      return;
    }
  }
  widgets::Show(gameObject()->Find("QuitConfirm"), true);
}

}  // namespace ng
