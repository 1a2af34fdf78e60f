// The end of a gate and what follows it: the win and lose routines with the
// run's bookkeeping in stored settings, then next gate, replay, back to gate
// 1 or back to the hangar.
#include "combat/enemy.h"
#include "combat/player_moving.h"
#include "data/config_data_reader_writer.h"
#include "data/game_constants.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/widget_access.h"
#include "frontend/ad_service_user.h"
#include "frontend/sound_manager.h"
#include "hangar/roll_self.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "platform/core/objects.h"
#include "platform/io/stored_settings.h"

namespace ng {

using widgets::SetText;
using widgets::Show;

namespace {

// Does nothing when no UICanvas instance exists, so the result routines can call it without a test
// of their own.
void ShowCanvas(bool shown) {
  if (UICanvas* canvas = UICanvas::Instance()) canvas->gameObject()->SetActive(shown);
}

// The battle is over: no more bonuses or planets, and those about are removed.
void StopPickups() {
  if (LevelController::instance) LevelController::instance->StopPickupSpawners();
}

}  // namespace

// Zeroes both the gate pair and the endless pair whatever the mode, so no count of an ended gate
// reaches the next one.
void GameController::ClearGateCounters() {
  EnemyWeaveCtrl::PlayerKillCount = 0;
  EnemyWeaveCtrl::SelfDestroyCount = 0;
  EnemyWeaveCtrl::killInEndless = 0;
  EnemyWeaveCtrl::DestroyCountEndless = 0;
}

void GameController::ClearEnemies() {
  // At once, not at the end of the frame: the next gate may start in this one.
  std::vector<Ref<SceneObject>> enemies;
  // The shared list is emptied before anything is destroyed, so whatever a dying enemy does to
  // _enemyList cannot disturb the loop below.
  enemies.swap(EnemyWeaveCtrl::_enemyList);
  for (const Ref<SceneObject>& enemy : enemies) {
    if (!enemy) continue;
    // The bar goes first, while the Enemy component that holds the reference to it still exists.
    if (Enemy* e = enemy->GetComponent<Enemy>(); e && e->hpBar) DestroyImmediate(e->hpBar.get());
    // Tested again because the bar was destroyed since the first test.
    if (enemy) DestroyImmediate(enemy.get());
  }
}

// Adds this gate's coins to the run's total and returns the new total: 300 stored and 120 earned
// give 420. BattleStart deletes the key, so the sum covers the gates since then.
int GameController::AccumulateCoins() {
  StoredSettings::SetInt(StoredKeys::kAcCoin, StoredSettings::GetInt(StoredKeys::kAcCoin) + coinsPer);
  return StoredSettings::GetInt(StoredKeys::kAcCoin);
}

// The same running sum for points, called only in endless mode. BattleStart and ReplayLevelGateEx
// delete its key.
int GameController::AccumulateScore() {
  StoredSettings::SetInt(StoredKeys::kAcScore, StoredSettings::GetInt(StoredKeys::kAcScore) + scorePer);
  return StoredSettings::GetInt(StoredKeys::kAcScore);
}

void GameController::ShowResultPanel(bool won) {
  ShowCanvas(true);
  Show(winPanel.gameWinPanel, true);
  Show(winPanel.win, won);
  Show(winPanel.lose, !won);
  Show(winPanel.nextLevelGate, won);
  SetText(winPanel.score, std::to_string(scorePer));
  SetText(winPanel.coins, std::to_string(coinsPer));
  // A lost gate offers this button only in Normal mode, a won gate in any mode.
  Show(winPanel.btnAd, won || gameType == GameType::Normal);
  ADCallBackId = 1;
  if (winPanel.btnAd) {
    // CurLevelGate is still the gate just fought, as it moves on only when the player leaves this
    // panel. Gate 3 gives a caption ending in "*1500".
    widgets::SetChildText(winPanel.btnAd->gameObject(), "Text",
                          Crystal + "*" + std::to_string(LevelController::CurLevelGate * 500));
  }
}

// Does what must happen at the moment of defeat and leaves the panel and the bookkeeping to
// GameOverCor, which waits first. Wins and losses both add to bannerCount, which OpenUpGradeMenu
// reads.
void GameController::GameOver() {
  ++bannerCount;
  RollSelf::isOver = true;
  StopPickups();
  Show(pauseButton, false);
  Show(touchPadPanel, false);
  StartRoutine(GameOverCor());
}

Routine GameController::GameOverCor() {
  gameIsActive = false;
  Show(levelGateText, false);
  co_await Wait(1.5f);

  ShowResultPanel(false);
  const int t = AccumulateCoins();
  // The total compared here is the coin sum, not the score. Without a record the total itself is
  // stored, and the next line then finds them equal and writes nothing.
  if (!StoredSettings::HasKey(StoredKeys::kBestScore)) StoredSettings::SetInt(StoredKeys::kBestScore, t);
  if (StoredSettings::GetInt(StoredKeys::kBestScore) < t) StoredSettings::SetInt(StoredKeys::kBestScore, t);
  if (gameType == GameType::Endless) {
    const int e = AccumulateScore();
    if (!StoredSettings::HasKey(StoredKeys::kBestScoreEndless)) {
      StoredSettings::SetInt(StoredKeys::kBestScoreEndless, e);
    }
    if (StoredSettings::GetInt(StoredKeys::kBestScoreEndless) < e) {
      StoredSettings::SetInt(StoredKeys::kBestScoreEndless, e);
    }
  }
}

// Unlike GameOver, leaves the touch pad on screen; GameWinCor hides it once its wait is over.
void GameController::GameWin() {
  ++bannerCount;
  RollSelf::isOver = true;
  StopPickups();
  Show(pauseButton, false);
  StartRoutine(GameWinCor());
}

Routine GameController::GameWinCor() {
  gameIsActive = false;
  Show(levelGateText, false);
  co_await Wait(3.5f);

  Show(touchPadPanel, false);
  // Cleared together with the pad, so a direction held at that moment does not stay set.
  leftOrRightTouch = 0;
  ShowResultPanel(true);
  const int t = AccumulateCoins();
  // Seeds the record with 0, so the comparison below stores any total above that.
  if (!StoredSettings::HasKey(StoredKeys::kBestScore)) StoredSettings::SetInt(StoredKeys::kBestScore, 0);
  if (StoredSettings::GetInt(StoredKeys::kBestScore) < t) StoredSettings::SetInt(StoredKeys::kBestScore, t);

  // Credited after the panel and "AC_COIN" were written, so neither counts it.
  const int gate = LevelController::CurLevelGate;
  // GameInfo::OnEnable shows the same product as the win reward, so the two must change together.
  // Gate 3 pays 600.
  AddCoin(gate * 200);

  if (gameType == GameType::Endless) {
    const int e = AccumulateScore();
    if (!StoredSettings::HasKey(StoredKeys::kBestScoreEndless)) {
      StoredSettings::SetInt(StoredKeys::kBestScoreEndless, 0);
    }
    if (StoredSettings::GetInt(StoredKeys::kBestScoreEndless) < e) {
      StoredSettings::SetInt(StoredKeys::kBestScoreEndless, e);
    }
  }
  const int passed = ConfigDataReaderWriter::GetLevelGatePassed();
  // The stored value is the highest gate open to choice. With 5 stored, winning gate 5 opens 6,
  // while winning gate 3 again changes nothing. The last gate has no successor to open.
  if (gate < kLevelGates && gate >= passed) ConfigDataReaderWriter::SetLevelGatePassed(gate + 1);
}

// After the last gate it only lays the all-gates-cleared panel over the result panel and leaves
// the gate number alone. Otherwise the number in memory and the stored one move together, and the
// battle resumes.
void GameController::LevelGateNext() {
  UICanvas* canvas = UICanvas::Instance();
  if (LevelController::CurLevelGate >= kLevelGates) {
    if (canvas) Show(canvas->allGameOver, true);
    return;
  }
  ++LevelController::CurLevelGate;
  ConfigDataReaderWriter::WriteCurLevelGate(LevelController::CurLevelGate);
  ShowCanvas(false);
  Show(winPanel.gameWinPanel, false);
  gameIsActive = true;
  CloseMenuPanel();
}

// Only the current gate is reset. The highest opened gate is kept, so LevelGateSelect can still
// reach the later ones.
void GameController::BackToFirstGate() {
  LevelController::CurLevelGate = 1;
  ConfigDataReaderWriter::WriteCurLevelGate(1);
  UICanvas* canvas = UICanvas::Instance();
  ShowCanvas(false);
  if (canvas) Show(canvas->allGameOver, false);
  Show(winPanel.gameWinPanel, false);
  gameIsActive = true;
  CloseMenuPanel();
}

void GameController::RestartGate() {
  // From the pause dialog the gate is still being fought: its coins were
  // never added to "AC_COIN", so there is nothing to take back.
  const bool booked = !gameIsActive;
  ClearEnemies();
  StopPickups();
  ClearGateCounters();
  // Rewriting the unchanged gate reloads its wave parameters.
  if (gameType == GameType::Normal) ConfigDataReaderWriter::WriteCurLevelGate(LevelController::CurLevelGate);
  ShowCanvas(false);
  Show(winPanel.gameWinPanel, false);
  // Must come after booked has been taken from this flag, or every replay would look like one from
  // the pause dialog.
  gameIsActive = true;
  score -= scorePer;
  // Takes back what AccumulateCoins added when the result was shown: a total of 420 with 120 from
  // this gate returns to 300.
  if (booked) StoredSettings::SetInt(StoredKeys::kAcCoin, StoredSettings::GetInt(StoredKeys::kAcCoin) - coinsPer);
}

void GameController::ReplayLevelGate() {
  if (gameType == GameType::Endless) SetText(scoreText, "0");
  RestartGate();
  CloseMenuPanel();
}

// Differs from ReplayLevelGate in dropping the accumulated score, so the next AccumulateScore
// starts a new sum.
void GameController::ReplayLevelGateEx() {
  RestartGate();
  if (StoredSettings::HasKey(StoredKeys::kAcScore)) StoredSettings::DeleteKey(StoredKeys::kAcScore);
  CloseMenuPanel();
}

// Leads to the hangar from a battle or a result panel, and also at startup through
// UICanvas::OpenHangarCor. When it leaves a won gate it first moves on to the next one.
void GameController::OpenUpGradeMenu() {
  ClearEnemies();
  ShowHangarLayout();
  // All four: a craft shot down ends the gate without the level controller's reset.
  ClearGateCounters();

  UICanvas* canvas = UICanvas::Instance();
  // ShowResultPanel shows nextLevelGate only for a win, so both showing means a won gate is being
  // left. After a loss the gate number stays.
  if (widgets::Showing(winPanel.gameWinPanel) && widgets::Showing(winPanel.nextLevelGate)) {
    if (LevelController::CurLevelGate >= kLevelGates) {
      // The first press shows the all-gates-cleared panel, the second goes on.
      if (canvas && canvas->allGameOver && !canvas->allGameOver->activeSelf()) {
        canvas->allGameOver->SetActive(true);
        return;
      }
      if (canvas) Show(canvas->allGameOver, false);
    } else {
      ++LevelController::CurLevelGate;
      ConfigDataReaderWriter::WriteCurLevelGate(LevelController::CurLevelGate);
      if (canvas && canvas->gameLevelSelect) {
        widgets::SetChildText(canvas->gameLevelSelect.get(), "LevelNum",
                              std::to_string(LevelController::CurLevelGate));
      }
    }
  }
  Show(gameOverScreen, false);
  Show(gameWinScreen, false);
  Show(winPanel.gameWinPanel, false);

  CloseMenuPanel();
  // CloseMenuPanel laid the HUD out for a battle and showed pause.
  ShowHangarLayout();
  Show(pauseButton, false);
  gameIsActive = false;
  StopPickups();
  Show(levelGateText, false);
  Show(bossText, false);
  if (canvas) canvas->ShowUIPanel();

  Show(quit, false);
  Show(touchPadPanel, false);
  if (PlayerMoving::instance) PlayerMoving::instance->controlIsActive = false;
  ChangeBGMIfAny("UIBMG");

  // This is the header's own flag, which hiding gameWinPanel above did not touch, so it still
  // tells a loss. After a win the score carries on.
  if (winPanel.lose && winPanel.lose->activeSelf()) {
    score = 0;
    SetText(scoreText, std::to_string(score));
  }
  Show(killCountText, false);
  Show(passCountText, false);

  // Reached from the fifth finished gate on. If no ad is ready the count is kept, and the next
  // return to the hangar tries again.
  if (bannerCount > 4 && ready()) {
    AdServiceUser->onBtnIntertitialClick();
    bannerCount = 0;
  }
}

}  // namespace ng
