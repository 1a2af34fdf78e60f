// A small battle scene for the game flow: the data service over the shipped
// documents (writable copies and stored settings in a temporary folder), the
// HUD, the hangar canvas with its result and all-gates-cleared panels, the
// craft, the crash-wave spawner, the sound manager and the game controller.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "data/config_data_reader_writer.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/game_statics.h"
#include "flow/ui_canvas.h"
#include "flow/ui_level_crl.h"
#include "frontend/ad_service_user.h"
#include "frontend/sound_library.h"
#include "frontend/sound_manager.h"
#include "hangar/my_click.h"
#include "hangar/roll_self.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "platform/io/data_folders.h"
#include "platform/io/game_settings.h"
#include "platform/io/stored_settings.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace ng::test {

// Steps a hand-built scene through loading, hangar and battle, so that flow tests can call the
// controller and read what it changed. SetUp resets the process-wide services, OpenBattleScene
// registers Build as scene 1 and loads it, and EnterBattle starts a battle from there. Build fills
// the handles gc, canvas, craft, sound and hud; they are null until the scene has loaded, so
// OpenBattleScene has to come before EnterBattle and before any use of them. A setting that should
// be in place while the scene loads is stored after SetUp and before OpenBattleScene.
class BattleFlowTest : public EngineTest {
 protected:
  LogCapture log;
  TempFolder dir;
  Ref<GameController> gc;
  Ref<UICanvas> canvas;
  Ref<Player> craft;
  Ref<SoundManager> sound;
  Ref<SceneObject> hud;

  // Game state held in statics outlives a test, so it is reset here as well as in TearDown: a test
  // then starts the same whichever one ran before it in the process.
  void SetUp() override {
    ResetGameStatics();
    DataFolders::SetWritable(dir.path());
    GameSettings::Current().documentKey = "73915064281739506428173950642817";
    ASSERT_TRUE(StoredSettings::Open(dir / "settings.sqlite"));
    Screen::Reset();
  }

  void TearDown() override {
    ResetGameStatics();
    Screen::Reset();
    // The store is closed while its folder object still exists: dir is a member, and members are
    // destroyed only after TearDown has returned.
    StoredSettings::Close();
    GameSettings::Reset();
    DataFolders::Reset();
  }


  // Loads the scene and steps until the documents are in and the hangar is open.
  void OpenBattleScene() {
    SceneManager::Register(1, "battle", [this](Scene& s) { Build(s); });
    SceneManager::LoadScene(1);
    // canvas is null until Build has run, hence the check before hasStarted. The cap of 100000
    // frames turns a load that never completes into the failed assertion below instead of an
    // endless loop.
    for (int i = 0; i < 100000 && !(canvas && canvas->hasStarted); ++i) Frames(1);
    ASSERT_TRUE(canvas && canvas->hasStarted);
    Frames(1);
    ASSERT_TRUE(canvas->IsActive);
  }

  // The battle-start sequence and the craft's entry: waves run afterwards.
  void EnterBattle() {
    canvas->BattleStart();
    // 5.3 seconds of game time in all. A failed ASSERT leaves only this helper, not the test that
    // called it, so the test's own later checks still run.
    Seconds(2.2f + 3.1f);
    ASSERT_TRUE(gc->gameIsActive);
  }

  void Seconds(float s) { app.Advance(s); }

  // Gives the child a RectTransform in place of a plain transform, as objects under a canvas need
  // for their layout.
  static SceneObject* Child(SceneObject* parent, const std::string& name) {
    return parent->CreateChild<RectTransform>(name);
  }
  static Text* AddText(SceneObject* parent, const std::string& name, const std::string& tag = "") {
    SceneObject* o = Child(parent, name);
    // Only tagged texts can be reached through HudText; the others are found by their path under
    // the hangar canvas.
    if (!tag.empty()) o->SetTag(tag);
    return o->AddComponent<Text>();
  }
  static Button* AddButton(SceneObject* parent, const std::string& name) {
    SceneObject* o = Child(parent, name);
    // The label is a child named "Text", so a test reads a button's caption through that child and
    // not from the button's own object.
    AddText(o, "Text");
    return o->AddComponent<Button>();
  }

  // The result of the search is used without a null check, so the tag must be one that Build has
  // set.
  Text* HudText(const std::string& tag) const { return FindWithTag(tag)->GetComponent<Text>(); }
  // Paths start below the canvas object and leave out its name, as in
  // "Weapons/GameLevelSelect/LevelNum".
  SceneObject* Find(const std::string& path) const { return canvas->gameObject()->Find(path); }
  std::string CanvasText(const std::string& path) const { return Find(path)->GetComponent<Text>()->text; }

  void Build(Scene& s) {
    s.CreateObject("ConfigData")->AddComponent<ConfigDataReaderWriter>();
    SceneObject* cameraObject = s.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>();

    // HUD: the coins and score groups are the parents of their texts.
    SceneObject* hudObject = s.CreateObject<RectTransform>("MainCanvas");
    hud = hudObject;
    Canvas* hudCanvas = hudObject->AddComponent<Canvas>();
    SceneObject* coinsGroup = Child(hudObject, "Status_Coins");
    AddText(coinsGroup, "CoinsText", "CoinsText");
    AddText(Child(hudObject, "Status_Score"), "Score", "Score");
    // Name and tag are the same word for these four, so one loop can build them.
    for (const char* tag : {"LevelGateText", "Boss", "KillCount", "PassCount"}) AddText(hudObject, tag, tag);
    SceneObject* pause = Child(hudObject, "PauseButton");
    SceneObject* touchPad = Child(hudObject, "TouchPad");

    // Hangar canvas.
    SceneObject* canvasObject = s.CreateObject<RectTransform>("UICanvas");
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    SceneObject* weapons = Child(canvasObject, "Weapons");
    SceneObject* levelSelect = Child(weapons, "GameLevelSelect");
    AddText(levelSelect, "LevelNum");
    AddButton(levelSelect, "LeftButton");
    AddButton(levelSelect, "RightButton");
    SceneObject* result = Child(canvasObject, "GameOver");
    SceneObject* win = Child(result, "Win");
    SceneObject* lose = Child(result, "Lose");
    SceneObject* buttons = Child(result, "Buttons");
    // Collected in a local because the controller that takes it is created only at the end of
    // Build.
    GameWinPanel panel;
    panel.gameWinPanel = result;
    panel.win = win;
    panel.lose = lose;
    panel.killCount = AddText(result, "KillCount");
    panel.coins = AddText(result, "Coins");
    panel.score = AddText(result, "Score");
    panel.upGrade = AddButton(buttons, "UpButton");
    panel.nextLevelGate = AddButton(buttons, "NextButton");
    panel.rePlay = AddButton(buttons, "RetryButton");
    panel.btnAd = AddButton(buttons, "btnAd");
    // Starts hidden, so a test that finds it active knows that the result routine has shown it.
    result->SetActive(false);
    SceneObject* allGameOver = Child(canvasObject, "AllGameOver");
    allGameOver->SetActive(false);
    SceneObject* tips = Child(canvasObject, "Tips");
    SceneObject* frame = Child(tips, "Frame");
    AddText(frame, "Text");
    AddButton(Child(frame, "AD"), "Button");
    SceneObject* selectFrame = Child(canvasObject, "SelectFrame");
    UICanvas* ui = canvasObject->AddComponent<UICanvas>();
    ui->Weapons = weapons;
    ui->allGameOver = allGameOver;
    ui->selectFrame = selectFrame;
    // From here on the loop in OpenBattleScene can see the canvas and wait for its start.
    canvas = ui;

    // Craft and its two places.
    SceneObject* onGame = s.CreateObject("PlayerPosOnGame");
    onGame->transform()->SetPosition({0, -5, 0});
    SceneObject* onPanel = s.CreateObject("PlayerPosOnPanel");
    onPanel->transform()->SetPosition({0, 1, 0});
    SceneObject* craftObject = s.CreateObject("Player");
    craftObject->SetTag("Player");
    craft = craftObject->AddComponent<Player>();
    craft->destructionFX = s.CreateTemplate("PlayerExplosion");
    // The craft begins without controls, so a test that finds them live knows the battle's start
    // has switched them on.
    craftObject->AddComponent<PlayerMoving>()->controlIsActive = false;
    PlayerShooting* guns = craftObject->AddComponent<PlayerShooting>();
    // Four default entries, so that a mode index from 0 to 3 has an element to find; nothing else
    // is set on them here.
    guns->shootingModes.resize(4);

    s.CreateObject("EnemyWeaveCtrl")->AddComponent<EnemyWeaveCtrl>();

    SceneObject* soundObject = s.CreateObject("SoundManager");
    soundObject->AddComponent<AudioSource>()->playOnAwake = false;
    // The second source on the same object and the only looping one. Neither plays by itself, so a
    // clip that is heard was started by code.
    AudioSource* music = soundObject->AddComponent<AudioSource>();
    music->playOnAwake = false;
    music->loop = true;
    SoundManager* manager = soundObject->AddComponent<SoundManager>();
    SoundLibrary::Fill(*manager);
    sound = manager;

    SceneObject* controllerObject = s.CreateObject("GameController");
    controllerObject->AddComponent<AdServiceUser>();
    GameController* controller = controllerObject->AddComponent<GameController>();
    // Hands over the panel's references, so the controller and the tests work on the same objects
    // that were built above.
    controller->winPanel = panel;
    controller->MainCanvas = hudCanvas;
    controller->StatusCoins = coinsGroup;
    controller->coinP = s.CreateTemplate("CoinP");
    controller->playerPosOnGame = onGame;
    controller->playerPosOnPanel = onPanel;
    controller->pauseButton = pause;
    controller->touchPadPanel = touchPad;
    controller->mainMenuPanel = s.CreateObject("MainMenuPanel");
    controller->frontPanelPause = controller->mainMenuPanel->CreateChild("FrontPanelPause");
    controller->frontPanelUpGrade = controller->mainMenuPanel->CreateChild("FrontPanelUpGrade");
    SceneObject* quit = s.CreateObject("Quit");
    SceneObject* quitWindow = quit->CreateChild<RectTransform>("QuitWindow");
    // The object given as tc is a sibling of the window, not its child, so switching the window
    // off does not switch tc off.
    quitWindow->AddComponent<UILevelCrl>()->tc = quit->CreateChild("Tc");
    quit->CreateChild("QuitWindowEx")->SetActive(false);
    controller->quit = quit;
    gc = controller;
  }
};

}  // namespace ng::test
