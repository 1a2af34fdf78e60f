// The battle scene's hub: runs a battle from its start to its result and on
// to the next gate, keeps the score and the coin tally, pauses and resumes.
#pragma once

#include <string>
#include <string_view>

#include "data/stored_keys.h"
#include "flow/game_win_panel.h"
#include "flow/menu_icons.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"
#include "platform/time/routine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace ng {

class AdServiceUser;

class GameController : public Behaviour {
 public:
  NG_CLONEABLE(GameController)

  GameType gameType = GameType::Normal;  // read from "GameType" on every battle entry
  Ref<SceneObject> coinTemplate;         // coin pickup dropped by enemies
  Ref<SceneObject> coinP;                // flying coin icon, one copy per pickup
  Ref<Canvas> MainCanvas;                // battle HUD canvas
  Ref<SceneObject> StatusCoins;          // HUD coin widget: flying coins land and shake here
  int chanceForCoin = 10;                // percent
  Ref<Text> scoreText;
  Ref<Text> coinsText;
  Ref<Text> levelGateText;
  Ref<Text> bossText;
  Ref<Text> killCountText;
  Ref<Text> passCountText;
  int scorePer = 0;  // score of the current gate
  int score = 0;     // score of all gates since the last reset
  int coins = 0;     // coin balance as last written
  int coinsPer = 0;  // coins of the current gate
  int coinValue = 0; // coins per pickup
  Ref<SceneObject> gameWinScreen, gameOverScreen;
  Ref<SceneObject> playerPosOnGame, playerPosOnPanel;
  bool gameIsActive = false;  // a gate is being fought
  bool ChooseShipAtStart = false;
  Ref<SceneObject> backPanel;  // animated by the triggers "On" and "Off"
  Ref<SceneObject> mainMenuPanel, frontPanelPause, frontPanelUpGrade;
  Ref<SceneObject> pauseButton;
  Ref<SceneObject> quit;  // children "QuitWindow" and "QuitWindowEx"
  MenuIcons menuShipIcons;
  GameWinPanel winPanel;
  Ref<SceneObject> touchPadPanel;
  int leftOrRightTouch = 0;  // -1 left, 1 right, 0 none
  bool settingsAreOpen = false;

  static inline Singleton<GameController> instance;
  static inline int bannerCount = 0;   // battles ended since the last interstitial
  static inline int ADCallBackId = 1;  // what the next rewarded video grants
  static inline int spNum = 0;         // kill slack of the current gate
  static inline float layerNum = 0;    // depth offset of the hangar's weapon models
  static inline Ref<ng::AdServiceUser> AdServiceUser;  // qualified: the field shares the type's name

  // Localised battle HUD counter labels, filled by ConfigDataReaderWriter::LanguageInit.
  static std::string Kill, Passed, Crystal;

  // True when a rewarded video can be shown.
  bool ready() const;

  // Reads the coins one pickup is worth.
  void ConfigInit();
  // Adds `count` points to the gate's and the running score.
  void AddScore(int count);
  // Credits `v` coins at once (0: one pickup of coinValue, with the flying
  // coin) and counts the HUD counter up to the new balance.
  void AddCoin(int v);
  // Starts the lose routine (result panel after 1.5 s).
  void GameOver();
  // Starts the win routine (result panel after 3.5 s).
  void GameWin();
  // Puts the scene into battle mode; starts the waves when a gate is active.
  void CloseMenuPanel();
  // Marks the gate active and runs the craft's 3 s entry, then the waves.
  void PlayerOnGameStart();
  // Back to the hangar from a result (or at scene start); pause is hidden there.
  void OpenUpGradeMenu();
  // Time scale 0, craft control and shooting off.
  void StopTheGame();
  void OpenPauseMenu();
  void OpenChooseShipMenu();
  // Time scale 1, craft control and shooting on; the pause button back while a gate is fought.
  void ResumeTheGame();
  void SettingsButtonActivation();
  // `mode`: "short_lazer", "rocket", "ray" or "swirling".
  void SetStartSkin(std::string_view mode);
  void DisableMenuIcons();
  // Result panel: the next gate, or the all-gates-cleared panel after gate 20.
  void LevelGateNext();
  void BackToFirstGate();
  // Replays the gate; ReplayLevelGateEx also forgets the Endless run score.
  void ReplayLevelGate();
  void ReplayLevelGateEx();
  // Reloads the battle scene with cleared counters.
  void Restart();
  // Leaves the hangar for the start scene.
  void ReGame();
  // Quits the battle with its counters cleared: to the start scene, or while
  // the game has none, back to the hangar by reloading the battle scene.
  void OpenStartScreen();
  // Steering buttons: -1 left, 1 right; anything else counts as none.
  void OnPressd(int leftOrRight);
  void OnUp();

  Routine PlayerOnGameStartCor();
  Routine GameOverCor();
  Routine GameWinCor();
  Routine BossComeCor();

 protected:
  void Awake() override;
  void Start() override;

 private:
  Routine FirstFrameCor();
  void ShowCoinsText(int value);
  int ShownCoins() const;
  void CountCoinsUp();
  void FlyCoin();
  void ClearEnemies();
  static void ClearGateCounters();
  // Coins group at (58, -55) and score hidden in Normal, coins hidden and
  // score shown in Endless.
  void ShowBattleLayout();
  // Both groups shown, coins at (494, -55).
  void ShowHangarLayout();
  // What both replays do before the menu closes: the field and the gate's
  // counters cleared, the gate reloaded, its score and coins taken back.
  void RestartGate();
  // Adds coinsPer to "AC_COIN" and returns the new total.
  int AccumulateCoins();
  // Adds scorePer to "AC_SCORE" and returns the new total.
  int AccumulateScore();
  void ShowResultPanel(bool won);
};

}  // namespace ng
