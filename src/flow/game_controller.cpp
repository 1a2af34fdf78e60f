/*
 * Drives the battle scene from set-up through menus, battle entry, score and coins to the ways
 * out. Awake claims the singleton, finds the tagged texts and opens either the ship menu or the
 * battle layout; Start then waits for the documents before the configuration is handed out. Waves
 * begin through StartWaves, reached from CloseMenuPanel when a gate is already active or at the
 * end of the craft's timed entry. StopTheGame and ResumeTheGame are counterparts that freeze and
 * release play, and gameIsActive is the flag that GateIsActive reports to the rest of the game.
 */
#include "flow/game_controller.h"

#include <cstdlib>

#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "data/config_data_reader_writer.h"
#include "data/game_constants.h"
#include "flow/ui_canvas.h"
#include "flow/ui_level_crl.h"
#include "flow/widget_access.h"
#include "frontend/ad_service_user.h"
#include "frontend/sound_manager.h"
#include "hangar/my_click.h"
#include "hangar/roll_self.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "platform/core/objects.h"
#include "platform/io/stored_settings.h"
#include "platform/render/animator.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"
#include "platform/time/tween.h"
#include "platform/ui/image.h"

namespace ng {

using widgets::Show;
using widgets::SetText;

std::string GameController::Kill, GameController::Passed, GameController::Crystal;

namespace {

void SetCraftControl(bool on) {
  if (PlayerMoving::instance) PlayerMoving::instance->controlIsActive = on;
}

void SetShooting(bool on) {
  if (PlayerShooting::instance) PlayerShooting::instance->shootingIsActive = on;
}

// Every way into a battle passes here; the pickups and planets come with the waves.
void StartWaves() {
  if (EnemyWeaveCtrl* spawner = EnemyWeaveCtrl::Instance()) spawner->StartEnemyWeave();
  if (LevelController::instance) {
    LevelController::instance->StartCreateEnemyWave(-1);
    LevelController::instance->StartPickupSpawners();
  }
}

void SetIconSprite(const Ref<SceneObject>& icon, const std::string& sprite) {
  if (Image* image = icon ? icon->GetComponent<Image>() : nullptr) image->sprite = sprite;
}

}  // namespace

bool GameController::ready() const { return AdServiceUser && AdServiceUser->isReady(); }

void GameController::Awake() {
  instance.Claim(this);
  AdServiceUser = GetComponent<ng::AdServiceUser>();
  if (AdServiceUser) AdServiceUser->InitAdService();

  auto textWithTag = [](std::string_view tag) -> Text* {
    SceneObject* o = FindWithTag(tag);
    return o ? o->GetComponent<Text>() : nullptr;
  };
  scoreText = textWithTag("Score");
  coinsText = textWithTag("CoinsText");
  levelGateText = textWithTag("LevelGateText");
  bossText = textWithTag("Boss");
  killCountText = textWithTag("KillCount");
  passCountText = textWithTag("PassCount");

  Show(levelGateText, false);
  Show(passCountText, false);
  Show(bossText, false);
  Show(killCountText, false);
  Show(gameOverScreen, false);
  Show(gameWinScreen, false);
  Show(touchPadPanel, false);

  if (ChooseShipAtStart) {
    OpenChooseShipMenu();
  } else {
    CloseMenuPanel();
  }
  if (Player::instance) Player::instance->gameObject()->SetActive(true);
}

void GameController::Start() { StartRoutine(FirstFrameCor()); }

Routine GameController::FirstFrameCor() {
  // The documents load in routines of their own; nothing may read them
  // earlier. The hangar opens first, so that a first-run help page hides the
  // craft after the hangar has placed it.
  auto ready = [] {
    // A canvas that is missing or inactive may never start, so it counts as ready; waiting for its
    // hasStarted could hold up the set-up for good.
    UICanvas* canvas = UICanvas::Instance();
    return ConfigDataReaderWriter::AllConfigsLoaded() &&
           (!canvas || !canvas->isActiveAndEnabled() || canvas->hasStarted);
  };
  if (!ready()) co_await WaitUntil(ready);
  score = 0;
  scorePer = 0;
  coinsPer = 0;
  SetText(scoreText, std::to_string(score));
  coins = StoredSettings::GetInt(StoredKeys::kCollectedStars);
  ShowCoinsText(coins);
  // Comes after the wait because it reads the loaded documents. It also calls back into this
  // controller's own ConfigInit, which sets coinValue.
  ConfigDataReaderWriter::ConfigInit();
}

void GameController::ConfigInit() { coinValue = ConfigDataReaderWriter::GetCoinValue(); }

void GameController::CloseMenuPanel() {
  // The mode is read from the settings on each entry, so a choice stored in the hangar takes
  // effect here. Normal gives a 20 percent coin chance, Endless none.
  if (StoredKeys::ReadGameType() == GameType::Normal) {
    gameType = GameType::Normal;
    chanceForCoin = 20;
  } else {
    gameType = GameType::Endless;
    chanceForCoin = 0;
  }
  UICanvas* canvas = UICanvas::Instance();
  if (canvas) Show(canvas->allGameOver, false);

  if (gameType == GameType::Endless) {
    SetText(killCountText, Kill + ":" + std::to_string(EnemyWeaveCtrl::killInEndless));
    // Endless shows the count against its limit, as in "Passed:1/3"; Normal below shows the bare
    // number.
    SetText(passCountText, Passed + ":" + std::to_string(EnemyWeaveCtrl::DestroyCountEndless) + "/3");
  } else {
    SetText(killCountText, Kill + ":" + std::to_string(EnemyWeaveCtrl::PlayerKillCount));
    SetText(passCountText, Passed + ":" + std::to_string(EnemyWeaveCtrl::SelfDestroyCount));
  }
  ShowBattleLayout();
  Show(killCountText, true);
  Show(passCountText, true);

  // Has to precede StartWaves below: clearing later would drop whatever the new waves had already
  // put in the list.
  EnemyWeaveCtrl::_enemyList.clear();

  Show(mainMenuPanel, false);
  SetCraftControl(true);
  SetShooting(true);
  Time::SetTimeScale(1);
  Show(pauseButton, true);
  Show(touchPadPanel, true);
  Show(quit, true);

  // Only a craft that was switched off is woken and told that the game starts; one already on the
  // field is left as it is.
  if (Player* craft = Player::instance.get(); craft && !craft->gameObject()->activeSelf()) {
    craft->gameObject()->SetActive(true);
    craft->PlayerOnGameStart();
  }
  // At scene start no gate is active yet, so this only lays out the battle. The waves then come
  // from PlayerOnGameStartCor.
  if (gameIsActive) StartWaves();

  coinsPer = 0;
  scorePer = 0;
  SetText(winPanel.coins, "0");

  if (gameType == GameType::Endless) {
    // Only the Endless title depends on the language. With any other stored value the text keeps
    // its content and visibility.
    const std::string language = StoredKeys::Language();
    if (language == StoredKeys::kChinese) {
      Show(levelGateText, true);
      SetText(levelGateText, "无尽挑战");
    } else if (language == StoredKeys::kEnglish) {
      Show(levelGateText, true);
      SetText(levelGateText, "Endless challenge");
    }
  } else {
    Show(levelGateText, true);
    SetText(levelGateText, "Level : " + std::to_string(LevelController::CurLevelGate));
  }
  RollSelf::isOver = false;
}

void GameController::ShowBattleLayout() {
  SceneObject* coinsGroup = widgets::ParentOf(coinsText);
  const bool endless = gameType == GameType::Endless;
  Show(coinsGroup, !endless);
  // Set on every Normal entry, because ShowHangarLayout moves this same group to (494, -55).
  if (!endless) widgets::SetAnchoredPosition(coinsGroup, {58, -55});
  Show(widgets::ParentOf(scoreText), endless);
}

void GameController::ShowHangarLayout() {
  SceneObject* coinsGroup = widgets::ParentOf(coinsText);
  widgets::SetAnchoredPosition(coinsGroup, {494, -55});
  Show(coinsGroup, true);
  Show(widgets::ParentOf(scoreText), true);
}

void GameController::PlayerOnGameStart() {
  // Set before the entry runs, so GateIsActive is true from the first blast on, while BattleGoesOn
  // stays false as long as the craft is hidden.
  gameIsActive = true;
  StartRoutine(PlayerOnGameStartCor());
}

Routine GameController::PlayerOnGameStartCor() {
  Ref<Player> craft = Player::instance;
  if (!craft) co_return;
  auto blast = [&craft] {
    if (craft->destructionFX) {
      Instantiate(craft->destructionFX.get(), craft->transform()->position(), Quaternion::identity());
    }
    PlaySoundIfAny("pDes");
  };
  blast();
  craft->gameObject()->SetActive(false);
  co_await Wait(1.5f);
  // The craft can vanish during a wait, for instance with its scene, so it is tested again after
  // each one before being touched.
  if (!craft) co_return;
  // Moved and scaled while still inactive, so the craft reappears in place after the second blast
  // instead of jumping there.
  if (playerPosOnGame) craft->transform()->SetPosition(playerPosOnGame->transform()->position());
  craft->transform()->SetLocalScale({0.6f, 0.61f, 0.6f});
  blast();
  co_await Wait(1.5f);
  if (!craft) co_return;
  craft->gameObject()->SetActive(true);
  StartWaves();
}

void GameController::AddScore(int count) {
  scorePer += count;
  score += count;
  SetText(scoreText, std::to_string(score));
}

void GameController::AddCoin(int v) {
  // With a coinValue of 5 and a balance of 100, AddCoin(0) makes the balance 105 and sends a
  // flying coin, while AddCoin(50) makes it 150 and counts up at once. The balance is written to
  // both stores before any animation, so an interrupted flight costs no coins.
  const int amount = v != 0 ? v : coinValue;
  coinsPer += amount;
  coins = ConfigDataReaderWriter::GetCurCoin() + amount;
  StoredSettings::SetInt(StoredKeys::kCollectedStars, coins);
  ConfigDataReaderWriter::SetCurCoin(coins);
  PlaySoundIfAny("coin");
  if (v != 0) {
    CountCoinsUp();
  } else {
    FlyCoin();
  }
}

void GameController::ShowCoinsText(int value) { SetText(coinsText, std::to_string(value)); }

// The displayed text itself is the starting point of a count, so a new count carries on from the
// number on screen. Without a text the answer is 0.
int GameController::ShownCoins() const { return coinsText ? std::atoi(coinsText->text.c_str()) : 0; }

void GameController::CountCoinsUp() {
  if (!coinsText) return;
  Ref<GameController> self = this;
  // Runs from the shown number to the balance at the time of this call, in 0.8 s. The callbacks
  // test `self` because the controller may be gone before the count ends.
  DOTo([self] { return self ? static_cast<float>(self->ShownCoins()) : 0.0f; },
       [self](float value) {
         if (self) self->ShowCoinsText(static_cast<int>(value));
       },
       static_cast<float>(coins), 0.8f)
      .SetEase(Ease::Linear)
      .SetTarget(coinsText.get());
}

void GameController::FlyCoin() {
  Player* craft = Player::instance.get();
  Camera* camera = Camera::main();
  // If any piece of the animation is missing, the counter still has to reach the new balance, so
  // it counts at once.
  if (!coinP || !StatusCoins || !craft || !camera) {
    CountCoinsUp();
    return;
  }
  SceneObject* flying = Instantiate(coinP.get(), craft->transform()->position(), Quaternion::identity());
  flying->SetActive(true);
  // The HUD widget's screen position is turned into a world point once, at take-off; the coin does
  // not follow later camera movement.
  const Vector3 target = camera->ScreenToWorldPoint(StatusCoins->transform()->position());
  Ref<GameController> self = this;
  Ref<SceneObject> copy = flying;
  DOMove(flying->transform(), target, 1.6f).OnComplete([self, copy] {
    if (!self || !self->StatusCoins) return;
    Ref<SceneObject> status = self->StatusCoins;
    DOShakeScale(status->transform(), 0.3f, 0.333f, 10, 90, false).OnComplete([self, status] {
      if (!self) return;
      // Reads `coins` now, not at take-off: after two quick pickups of 5 from 100, the first
      // landing already counts to 110.
      self->CountCoinsUp();
      // Shakes of coins landing close together can overlap, so the scale is put back to exactly 1
      // each time.
      if (status) status->transform()->SetLocalScale({1, 1, 1});
    });
    if (copy) DestroyImmediate(copy.get());
  });
}

void GameController::StopTheGame() {
  Time::SetTimeScale(0);
  SetCraftControl(false);
  SetShooting(false);
  Show(pauseButton, false);
}

void GameController::OpenPauseMenu() {
  Show(mainMenuPanel, true);
  Show(frontPanelPause, true);
  Show(frontPanelUpGrade, false);
  StopTheGame();
}

void GameController::OpenChooseShipMenu() {
  Show(mainMenuPanel, true);
  Show(frontPanelUpGrade, true);
  Show(frontPanelPause, false);
  StopTheGame();
}

void GameController::ResumeTheGame() {
  Time::SetTimeScale(1);
  SetCraftControl(true);
  SetShooting(true);
  // Pause belongs to a gate being fought; a result or the hangar keeps it hidden.
  if (gameIsActive) Show(pauseButton, true);
  if (!quit) return;
  SceneObject* quitEx = quit->Find("QuitWindowEx");
  // With the win panel and "QuitWindowEx" both showing, play resumes but the dialog's `tc` is not
  // brought back.
  if (widgets::Showing(winPanel.gameWinPanel) && widgets::Showing(quitEx)) return;
  SceneObject* quitWindow = quit->Find("QuitWindow");
  if (UILevelCrl* dialog = quitWindow ? quitWindow->GetComponent<UILevelCrl>() : nullptr) Show(dialog->tc, true);
}

void GameController::SettingsButtonActivation() {
  Animator* animator = backPanel ? backPanel->GetComponent<Animator>() : nullptr;
  if (settingsAreOpen) {
    if (animator) animator->SetTrigger("Off");
    // The flag flips even without an animator, so the next press asks for the opposite state
    // either way.
    settingsAreOpen = false;
  } else {
    if (animator) animator->SetTrigger("On");
    settingsAreOpen = true;
  }
}

void GameController::DisableMenuIcons() {
  SetIconSprite(menuShipIcons.short_lazerMenuIcon, menuShipIcons.short_lazerMenuIconWhite);
  SetIconSprite(menuShipIcons.rocketMenuIcon, menuShipIcons.rocketMenuIconWhite);
  SetIconSprite(menuShipIcons.swirlingMenuIcon, menuShipIcons.swirlingMenuIconWhite);
  SetIconSprite(menuShipIcons.rayMenuIcon, menuShipIcons.rayMenuIconWhite);
}

void GameController::SetStartSkin(std::string_view mode) {
  struct Choice {
    std::string_view mode;
    ActiveShootingMode shooting;
    Ref<SceneObject> MenuIcons::*icon;
    std::string MenuIcons::*colour;
  };
  static const Choice kChoices[] = {
      {"short_lazer", ActiveShootingMode::Short_Lazer, &MenuIcons::short_lazerMenuIcon,
       &MenuIcons::short_lazerMenuIconColor},
      {"rocket", ActiveShootingMode::Rocket, &MenuIcons::rocketMenuIcon, &MenuIcons::rocketMenuIconColor},
      {"ray", ActiveShootingMode::Ray, &MenuIcons::rayMenuIcon, &MenuIcons::rayMenuIconColor},
      {"swirling", ActiveShootingMode::Swirling, &MenuIcons::swirlingMenuIcon, &MenuIcons::swirlingMenuIconColor},
  };
  for (const Choice& choice : kChoices) {
    if (choice.mode != mode) continue;
    if (PlayerShooting::instance) PlayerShooting::instance->activeShootingMode = choice.shooting;
    // All four icons turn white first and the chosen one is coloured after; the other order would
    // wipe the choice. An unknown mode changes neither icons nor shooting mode, yet UpdateSkin
    // still runs.
    DisableMenuIcons();
    SetIconSprite(menuShipIcons.*choice.icon, menuShipIcons.*choice.colour);
    break;
  }
  if (Player::instance) Player::instance->UpdateSkin();
}

void GameController::Restart() {
  ClearGateCounters();
  score = 0;
  SetText(scoreText, std::to_string(score));
  SceneManager::LoadScene(kBattleSceneIndex);
}

void GameController::ReGame() {
  // A static, so loading another scene does not clear it; a selection would otherwise still be set
  // on return.
  MyClick::Selected = false;
  if (UICanvas* canvas = UICanvas::Instance()) {
    if (canvas->selectFrame) canvas->selectFrame->transform()->SetLocalScale({1, 1, 1});
    canvas->ChangeButton4Craft();
  }
  PlaySoundIfAny("back");
  SceneManager::LoadScene(kStartSceneIndex);
}

void GameController::OpenStartScreen() {
  // Undoes the 0 set by StopTheGame when a paused battle is left.
  Time::SetTimeScale(1);
  // The counters are statics: the next battle must not start with these kills.
  ClearGateCounters();
  SceneManager::LoadScene(SceneManager::IsRegistered(kStartSceneIndex) ? kStartSceneIndex : kBattleSceneIndex);
  if (Player::instance) Player::instance->gameObject()->SetActive(false);
}

void GameController::OnPressd(int leftOrRight) {
  // The direction holds until OnUp or another press; OnPressd(2), for example, stores 0.
  leftOrRightTouch = leftOrRight == -1 || leftOrRight == 1 ? leftOrRight : 0;
}

void GameController::OnUp() { leftOrRightTouch = 0; }

Routine GameController::BossComeCor() {
  // One short blink announces the boss: 0.13 s on, 0.3 s off, then 3 s on before the text goes
  // away.
  Show(bossText, true);
  co_await Wait(0.13f);
  Show(bossText, false);
  co_await Wait(0.3f);
  Show(bossText, true);
  co_await Wait(3.0f);
  Show(bossText, false);
  co_await NextFrame{};
}

}  // namespace ng
