#include "app/autoplay/autoplay_bot.h"

#include <algorithm>

#include "app/autoplay/gate_observer.h"
#include "app/autoplay/hangar_snapshot.h"
#include "app/autoplay/steering_target.h"
#include "combat/player.h"
#include "combat/player_moving.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "hangar/up_grade_prices.h"
#include "levels/level_controller.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"
#include "platform/ui/ui_test_helper.h"

namespace ng::app {
namespace {

constexpr double kHangarTimeout = 60;       // seconds for the hangar to open
constexpr double kResultPanelTimeout = 30;  // seconds for the result panel to show after a gate
constexpr float kBattleLineY = -3;          // below this the craft stands at its battle place

// Timeouts run on unscaled time, so a game held at time scale 0 cannot hang the bot.
double Now() { return Time::unscaledTime(); }

}  // namespace

void AutoplayBot::Stop(std::string outcome) {
  Lift();
  finished_ = true;
  outcome_ = std::move(outcome);
  phase_ = Phase::Done;
}

void AutoplayBot::Fail(std::string why) {
  Stop(std::move(why));
  failed_ = true;
}

bool AutoplayBot::HangarReady() const {
  UICanvas* ui = UICanvas::Instance();
  return ui && ui->hasStarted && ui->IsActive && ui->gameObject()->activeInHierarchy() &&
         ConfigDataReaderWriter::AllConfigsLoaded() && GameController::instance && GateObserver::instance;
}

void AutoplayBot::BeforeFrame() {
  if (finished_) return;
  switch (phase_) {
    case Phase::WaitForHangar:
      if (HangarReady()) {
        if (plan_.shop) {
          StartShopping();
        } else {
          phase_ = Phase::SelectGate;
        }
      } else if (Now() > kHangarTimeout) {
        Fail("the hangar did not open");
      }
      return;
    case Phase::Shopping:
      shopper_.BeforeFrame();
      if (!shopper_.shopping()) {
        pendingVisit_ = shopper_.visit();
        phase_ = Phase::SelectGate;
      }
      return;
    case Phase::Pressing:
      fingers_.BeforeFrame();
      if (!fingers_.busy()) {
        phase_ = Phase::Entering;
        phaseStart_ = Now();
      }
      return;
    case Phase::BackToHangar: {
      fingers_.BeforeFrame();
      if (fingers_.busy()) return;
      GameController* gc = GameController::instance.get();
      const bool resultGone = gc && !(gc->winPanel.gameWinPanel && gc->winPanel.gameWinPanel->activeInHierarchy());
      if (resultGone && HangarReady()) {
        StartShopping();
      } else if (Now() - phaseStart_ > kResultPanelTimeout) {
        Fail("the hangar did not open after gate " + std::to_string(gate_));
      }
      return;
    }
    case Phase::SelectGate:
      SelectGate();
      return;
    case Phase::Entering:
    case Phase::Fighting:
      CollectSegments();
      if (phase_ == Phase::Fighting || phase_ == Phase::Entering) {
        if (Now() - phaseStart_ > plan_.battleTimeLimit) {
          Fail("stuck: gate " + std::to_string(gate_) + " did not end within " +
               std::to_string(static_cast<int>(plan_.battleTimeLimit)) + " s");
          return;
        }
        Steer();
      }
      return;
    case Phase::WaitForResult: {
      GameController* gc = GameController::instance.get();
      if (gc && gc->winPanel.gameWinPanel && gc->winPanel.gameWinPanel->activeInHierarchy()) {
        OnResultShown();
      } else if (Now() - phaseStart_ > kResultPanelTimeout) {
        Fail("the result panel of gate " + std::to_string(gate_) + " did not show");
      }
      return;
    }
    case Phase::Done:
      return;
  }
}

void AutoplayBot::SelectGate() {
  UICanvas* ui = UICanvas::Instance();
  if (plan_.mode == GameType::Normal && !gateChosen_) {
    // The arrows step one gate at a time within the gates already opened.
    for (int guard = 0; guard < 40 && ConfigDataReaderWriter::ReadCurLevelGate() != plan_.firstGate; ++guard) {
      const int before = ConfigDataReaderWriter::ReadCurLevelGate();
      const bool up = before < plan_.firstGate;
      Button* arrow = (up ? ui->btnLevelRight : ui->btnLevelLeft).get();
      if (!arrow) break;
      ui->LevelGateSelect(arrow->gameObject());
      if (ConfigDataReaderWriter::ReadCurLevelGate() == before) break;
    }
    if (ConfigDataReaderWriter::ReadCurLevelGate() != plan_.firstGate) {
      Fail("gate " + std::to_string(plan_.firstGate) +
           " is not open yet (gates passed: " + std::to_string(ConfigDataReaderWriter::GetLevelGatePassed()) + ")");
      return;
    }
  }
  gateChosen_ = true;
  gate_ = ConfigDataReaderWriter::ReadCurLevelGate();
  if (!plan_.shop) {
    attempt_ = 1;
    ui->BattleStart();
    phase_ = Phase::Entering;
    phaseStart_ = Now();
    return;
  }
  if (!TapHangarWidget("Weapons/BottomImage/PlayButton")) {
    Fail("the play button is not showing");
    return;
  }
  phase_ = Phase::Pressing;
}

bool AutoplayBot::TapHangarWidget(const char* path) {
  const std::optional<Vector2> at = WidgetScreenCenter(std::string("UICanvas/") + path);
  if (!at) return false;
  fingers_.Tap(*at);
  return true;
}

void AutoplayBot::StartShopping() {
  NoteWhatIsAffordable();
  shopper_.Begin();
  phase_ = Phase::Shopping;
}

void AutoplayBot::NoteWhatIsAffordable() {
  const HangarSnapshot now = HangarSnapshot::Take();
  if (firstUpgradeAfter_ < 0) {
    for (const MountedWeapon& w : now.weapons) {
      if (w.level < ConfigDataReaderWriter::GetWeaponLeveLimt() && upgrade_prices::UpgradePriceOf(w.kind, w.level) <= now.coins) {
        firstUpgradeAfter_ = lastFinishedGate_;
        break;
      }
    }
  }
  const SkinState& second = now.skins[static_cast<int>(CraftSkin::Two)];
  if (secondSkinAfter_ < 0 && (second.owned || now.coins >= second.price)) secondSkinAfter_ = lastFinishedGate_;
}

void AutoplayBot::CollectSegments() {
  for (const GateSegment& s : GateObserver::instance->TakeFinished()) {
    GateRecord r;
    r.gate = s.gate;
    r.attempt = attempt_;
    r.result = s.result;
    r.gameSeconds = s.endTime - s.startTime;
    r.enemiesSent = s.enemiesSent;
    r.kills = s.kills;
    r.escapes = s.escapes;
    r.coinsEarned = s.coinsAtEnd - s.coinsAtStart;
    r.score = s.scoreAtEnd - s.scoreAtStart;
    r.shopping = std::move(pendingVisit_);
    pendingVisit_.reset();
    gates_.push_back(r);
    if (s.result == "cleared") {
      // Endless: the run chains on into the next drawn gate, which has its
      // own time to end in.
      ++gatesCleared_;
      phaseStart_ = Now();
      if (gatesCleared_ >= plan_.lastGate - plan_.firstGate + 1) {
        Stop("completed");
        return;
      }
      continue;
    }
    // The result panel brings the gate's final coins (the win reward
    // included) and points.
    pendingRecord_ = gates_.size() - 1;
    pendingCoinsBase_ = s.coinsAtStart;
    pendingScoreBase_ = s.scoreAtStart;
    Lift();
    phase_ = Phase::WaitForResult;
    phaseStart_ = Now();
    return;
  }
}

void AutoplayBot::OnResultShown() {
  GameController* gc = GameController::instance.get();
  GateRecord& r = gates_[*pendingRecord_];
  r.coinsEarned = gc->coinsPer - pendingCoinsBase_;
  r.score = gc->scorePer - pendingScoreBase_;
  pendingRecord_.reset();
  lastFinishedGate_ = gate_;

  // The session ends when the plan's last gate is won or a gate was lost
  // once more than the replays allow; otherwise the next attempt is counted.
  if (r.result == "won") {
    if (plan_.mode == GameType::Endless) ++gatesCleared_;
    const bool done = plan_.mode == GameType::Normal ? gate_ >= plan_.lastGate
                                                     : gatesCleared_ >= plan_.lastGate - plan_.firstGate + 1;
    if (done) {
      Stop("completed");
      return;
    }
    attempt_ = 1;
  } else if (attempt_ > plan_.maxReplays) {
    Stop(plan_.mode == GameType::Normal
             ? "gave up at gate " + std::to_string(gate_) + " after " + std::to_string(attempt_) + " losses"
             : "gave up after " + std::to_string(attempt_) + " lost runs");
    return;
  } else {
    ++attempt_;
  }

  if (plan_.shop) {
    // Back to the hangar through the panel's upgrade button; after a win it
    // moves on to the next gate.
    if (!TapHangarWidget("GameOver/Buttons/UpButton")) {
      Fail("the result panel's upgrade button is not showing");
      return;
    }
    phase_ = Phase::BackToHangar;
    phaseStart_ = Now();
    return;
  }
  if (r.result == "won") {
    gc->LevelGateNext();
    if (!gc->gameIsActive) {
      Stop("completed");  // every gate is cleared: the all-gates panel shows
      return;
    }
    gate_ = LevelController::CurLevelGate;
  } else {
    gc->ReplayLevelGate();
  }
  phase_ = Phase::Fighting;
  phaseStart_ = Now();
}

void AutoplayBot::Steer() {
  GameController* gc = GameController::instance.get();
  Player* player = Player::instance.get();
  PlayerMoving* moving = PlayerMoving::instance.get();
  const bool canSteer = gc && gc->gameIsActive && player && player->gameObject()->activeInHierarchy() && moving &&
                        moving->controlIsActive;
  const Vector3 craft = canSteer ? player->transform()->position() : Vector3{};
  // During the entry the craft first stands in the hangar; wait for its battle place.
  if (!canSteer || craft.y > kBattleLineY) {
    Lift();
    return;
  }
  phase_ = Phase::Fighting;
  if (!fingerDown_) {
    fingerX_ = craft.x;
    Touch({fingerX_, craft.y, 0});
    return;
  }
  // The finger slides towards the chosen x at a human speed.
  const float target = ChooseTargetX(craft);
  const float step = kFingerSpeed * Time::deltaTime();
  fingerX_ += std::clamp(target - craft.x, -step, step);
  // The craft follows the finger's travel; keep the finger where the craft can go.
  fingerX_ = std::clamp(fingerX_, moving->borders.minX, moving->borders.maxX);
  Touch({fingerX_, craft.y, 0});
}

void AutoplayBot::Touch(Vector3 worldPoint) {
  Camera* camera = Camera::main();
  if (!camera) return;
  const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
  if (!fingerDown_)
    InputInjector::PressFinger(0, {screen.x, screen.y});
  else
    InputInjector::MoveFinger(0, {screen.x, screen.y});
  fingerDown_ = true;
}

void AutoplayBot::Lift() {
  if (!fingerDown_) return;
  InputInjector::ReleaseFinger(0);
  fingerDown_ = false;
}

}  // namespace ng::app
