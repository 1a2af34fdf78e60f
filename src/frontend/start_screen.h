// The start screen's labels in both languages, the settings popup's volume
// sliders and language toggles, its help pages, and the name dialog that
// leads to the leaderboard.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace ng {

class StartScreen : public Behaviour {
 public:
  NG_CLONEABLE(StartScreen)

  // Found by path from this object before the first frame.
  Ref<Text> leaderboardText, settingText, helpText, settingTextIn, soundText, musicText, languageText, lgeTextCns,
      lgeTextEn, loadText, tipTitleText, tipText, btnTipText, rankNameTitle;
  // The game's own: the version line and the quit question.
  Ref<Text> versionText, quitTitleText, quitText, quitOkText, quitCancelText;
  Ref<Image> titleImg, btnCommImg, btnEndlessImg, help1Img, help2Img;
  Ref<SceneObject> leaderBoard, rankNameEdit;
  Ref<Button> btnConfirm, btnCancel;
  Ref<InputField> nameField;

  // Set in the scene.
  Ref<Slider> sliderBGM, sliderUI;
  std::string titleSpriteCns, commSpriteCns, endlessSpriteCns, help1Cns, help2Cns;
  std::string titleSpriteEn, commSpriteEn, endlessSpriteEn, help1En, help2En;

  static inline Singleton<StartScreen> instance;

  // Stores `language` as "Lge"; "cns" and "en" relabel the screen.
  void LanguageChange(std::string_view language);
  // Opens the name dialog, prefilled with the stored name.
  void LeaderboardOnClicked();
  // Sends the typed name with both best scores; an empty name sends nothing.
  void OnBtnConfirm();
  // Music and effect volume, 0..1: applied at once and stored.
  void OnBackMusicSlider(float value);
  void OnUiMusicSlider(float value);
  // The help window from its first page; a tap on a page turns to the next,
  // past the last one it closes.
  void OpenHelp();
  void NextHelpPage();
  // Escape: closes the topmost open popup, else asks whether to quit.
  void OnEscape();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FindWidgets();
  void RestoreVolumes();
  void ShowLanguageToggles(std::string_view language);
};

}  // namespace ng
