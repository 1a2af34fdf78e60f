#include "app/autoplay/gate_observer.h"

#include <algorithm>

#include "combat/player.h"
#include "flow/game_controller.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/level_controller.h"
#include "platform/time/clock.h"

namespace ng::app {

std::vector<GateSegment> GateObserver::TakeFinished() {
  std::vector<GateSegment> out;
  out.swap(finished_);
  return out;
}

void GateObserver::Awake() { instance.Claim(this); }

void GateObserver::FixedUpdate() {
  GameController* gc = GameController::instance.get();
  const bool active = gc && gc->gameIsActive;
  const size_t listSize = EnemyWeaveCtrl::_enemyList.size();
  if (!running_) {
    // Every battle entry clears the enemy list before the gate goes active.
    if (active) Begin(0);
    if (!running_) return;
  } else if (!active) {
    // The level controller (or the craft's death) ended the gate on the last
    // step; what we saw just before that judgement stands.
    Player* craft = Player::instance.get();
    Finish(craft && craft->gameObject()->activeSelf() ? "won" : "lost");
    return;
  }

  const int kills = EnemyWeaveCtrl::PlayerKillCount;
  const int escapes = EnemyWeaveCtrl::SelfDestroyCount;
  if (gc->gameType == GameType::Endless && kills + escapes < current_.kills + current_.escapes) {
    // The counters were cleared while the battle goes on: the drawn gate was
    // cleared and the next one began on the last step.
    Finish("cleared");
    Begin(listSeen_);
  }
  current_.gate = LevelController::CurLevelGate;
  current_.kills = kills;
  current_.escapes = escapes;
  current_.enemiesSent = static_cast<int>(listSize - std::min(listSize, listBase_));
  current_.endTime = Time::time();
  current_.scoreAtEnd = gc->scorePer;
  current_.coinsAtEnd = gc->coinsPer;
  listSeen_ = listSize;
}

void GateObserver::Begin(size_t listBase) {
  GameController* gc = GameController::instance.get();
  running_ = true;
  listBase_ = listBase;
  current_ = GateSegment{};
  current_.gate = LevelController::CurLevelGate;
  current_.startTime = current_.endTime = Time::time();
  current_.scoreAtStart = current_.scoreAtEnd = gc->scorePer;
  current_.coinsAtStart = current_.coinsAtEnd = gc->coinsPer;
}

void GateObserver::Finish(const std::string& result) {
  current_.result = result;
  finished_.push_back(current_);
  running_ = false;
}

}  // namespace ng::app
