// The hangar canvas: the hangar panel, gate selector, result and
// all-gates-cleared panels, help window and tip popup, and the battle-start
// sequence that slides the hangar away and begins a battle.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"
#include "platform/time/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace ng {

class UICanvas : public Behaviour {
 public:
  NG_CLONEABLE(UICanvas)

  // Found by path when the canvas is created.
  Ref<SceneObject> CraftContent;
  Ref<SceneObject> SellButton;
  Ref<SceneObject> btnBuyCraft;
  Ref<SceneObject> LevelButton;
  Ref<SceneObject> btnLevelCraft;
  Ref<SceneObject> textLevelPriceCraft;
  Ref<SceneObject> PriceText;
  Ref<SceneObject> gameLevelSelect;  // children "LevelNum", "LeftButton", "RightButton"
  Ref<SceneObject> Store;
  Ref<Text> sellText, levelUpText, craftText, craftLevelUpText, backText, playText;
  Ref<Image> levelImg, winImg, loseImg, loseEndlessImg;
  Ref<Text> reCoinText;
  Ref<Text> btnLevelUpText, btnLevelNextText, btnReplayText;
  Ref<Text> btnLevelUpTextA, btnLevelNextTextA, btnReplayTextA, winTextA;
  Ref<Image> help1Img, help2Img;
  // Found by path before the first frame.
  Ref<SceneObject> tileFrame;
  Ref<SceneObject> tips;  // children "Frame/Text" and "Frame/AD/Button"
  Ref<SceneObject> ad;
  Ref<Button> Bkg;
  Ref<Button> btnLevelLeft, btnLevelRight;

  // Set in the scene.
  Ref<SceneObject> Weapons;  // the hangar panel that slides away
  Ref<SceneObject> ScrollView;
  Ref<SceneObject> adjustFrame;
  Ref<SceneObject> selectFrame;
  Ref<SceneObject> weaponInfo;
  Ref<Text> weaponOnAndLimt;
  Ref<SceneObject> allGameOver;
  // Language sprites; empty help sprites leave the help pages unchanged.
  std::string levelCns, winCns, loseCns, loseEndlessCns, help1Cns, help2Cns;
  std::string levelEn, winEn, loseEn, loseEndlessEn, help1En, help2En;

  bool IsActive = false;  // the hangar is showing
  bool hasStarted = false;  // the hangar has opened after the documents loaded
  RoutineHandle tip;
  RoutineHandle stp;

  // Localised hangar tips and button labels, filled by ConfigDataReaderWriter::LanguageInit.
  static std::string AdNotReady, CrystalNotEnough, LevelMax, CaveMax, Sell, LevelUp, Craft, Back, Play, Next,
      Replay, Reward;

  static inline Singleton<UICanvas> _instance;
  // The singleton, or nullptr.
  static UICanvas* Instance() { return _instance.get(); }

  // Mounted weapons and slots, the labels, help page 1 on a first run.
  void ConfigInit();
  void LanguageInit();
  // Shows help page `idx` on a first run; true when it did.
  bool ShowHelp(int idx);
  // The play button: clears the run, slides the hangar away (2.1 s), starts the battle.
  void BattleStart();
  void ShowUIPanel();
  void HideUIPanel();
  // Weapon-mode or craft-mode buttons, after MyClick::Selected.
  void ChangeButton4Craft();
  // Shows a tip message until it is hidden; `txt` carries one of the tip labels unchanged.
  void Tips(const std::string& txt);
  void HideTips(const std::string& txt);
  // Steps the selected gate within 1 .. gates passed; `arrow` is the pressed arrow.
  void LevelGateSelect(SceneObject* arrow);
  void ShowStore();
  void ShowOrHidePlayerInfo();
  void HideBkgAnd();
  // Freezes the game one physics step later if the hangar is showing.
  void StopGameWhenUICanvasShow();

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  // Waits for the documents, shows the stored gate and opens the hangar.
  Routine OpenHangarCor();
  // End of the slide: the canvas goes and the battle begins.
  void FinishBattleStart();
  Routine TipsCor(std::string txt);
  Routine StopCor();
  void ShowTips(const std::string& txt);
  void ShowLevelNum(int gate);
};

}  // namespace ng
