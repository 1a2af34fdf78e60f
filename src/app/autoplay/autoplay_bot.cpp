// The bot's steering: every frame it picks the x the craft should make for.
// Candidates across the craft's reach are scored: distance from the x it
// wants (under the enemy with the least time to spare, where the shot will
// meet it; or under a falling coin when no enemy presses), plus a heavy price
// for standing where an enemy shot or a crash enemy will cross the craft's
// line within the next second. The finger then slides towards the winner at
// a human speed.
#include "app/autoplay/autoplay_bot.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/gate_observer.h"
#include "combat/direct_moving.h"
#include "combat/enemy.h"
#include "combat/player.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "combat/pooling_controller.h"
#include "combat/projectile.h"
#include "data/config_data_reader_writer.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/follow_the_path.h"
#include "levels/level_controller.h"
#include "platform/input/input.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/time/clock.h"

namespace ng::app {
namespace {

constexpr float kFingerSpeed = 10;      // how fast a thumb slides, units per second
constexpr float kDangerHorizon = 1.0f;  // seconds ahead that threats count
constexpr float kTopOfView = 8;

struct Threat {
  float x;      // where it crosses the craft's line
  float t;      // seconds until it does
  float width;  // half-width of the unsafe band
};

// Timeouts run on unscaled time, so a game held at time scale 0 cannot hang the bot.
double Now() { return Time::unscaledTime(); }

// What the craft's guns do in the current mode, read from the craft.
struct Guns {
  float shotSpeed = 16;  // units per second
  int damage = 10;
  float rate = 8;  // shots per second
};

Guns ReadGuns() {
  Guns g;
  PlayerShooting* shooting = PlayerShooting::instance.get();
  if (!shooting) return g;
  const auto mode = static_cast<size_t>(shooting->activeShootingMode);
  if (mode >= shooting->shootingModes.size()) return g;
  const ShootingMode& m = shooting->shootingModes[mode];
  if (m.fireRate > 0) g.rate = m.fireRate;
  if (SceneObject* shot = m.projectileObject.get()) {
    if (auto* mover = shot->GetComponent<DirectMoving>(); mover && mover->speed > 0) g.shotSpeed = mover->speed;
    if (auto* p = shot->GetComponent<Projectile>(); p && p->damage > 0) g.damage = p->damage;
  }
  return g;
}

Vector3 Velocity(SceneObject& o) {
  if (auto* mover = o.GetComponent<DirectMoving>()) return o.transform()->up() * mover->speed;
  if (auto* body = o.GetComponent<Rigidbody2D>()) return Vector3(body->velocity());
  return {};
}

// Where an enemy will be `t` seconds from now.
Vector3 PredictEnemy(SceneObject& e, float t) {
  if (auto* path = e.GetComponent<FollowThePath>(); path && path->movingIsActive) {
    float percent = path->currentPathPercent + path->speed / 100 * t;
    if (path->loop && percent > 1) percent -= std::floor(percent);
    return path->curve().PointAt(percent);
  }
  return e.transform()->position() + Velocity(e) * t;
}

// Seconds the bot has left to shoot the enemy down: until a crash enemy
// falls past the craft's guns, or a dance enemy reaches the end of its path.
float TimeToEscape(SceneObject& e, float craftY) {
  if (auto* path = e.GetComponent<FollowThePath>()) {
    if (path->loop || path->speed <= 0) return 60;
    return (1 - path->currentPathPercent) * 100 / path->speed;
  }
  const float fall = -Velocity(e).y;
  return fall > 0.01f ? (e.transform()->position().y - craftY) / fall : 60;
}

bool Live(const Ref<SceneObject>& r) { return r && r->activeInHierarchy(); }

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
        phase_ = Phase::SelectGate;
      } else if (Now() > 60) {
        Fail("the hangar did not open");
      }
      return;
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
      } else if (Now() - phaseStart_ > 30) {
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
  if (plan_.mode == GameType::Normal) {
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
  gate_ = ConfigDataReaderWriter::ReadCurLevelGate();
  attempt_ = 1;
  ui->BattleStart();
  phase_ = Phase::Entering;
  phaseStart_ = Now();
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
    gates_.push_back(r);
    if (s.result == "cleared") {
      // Endless: the run chains on into the next drawn gate.
      ++gatesCleared_;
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

  if (r.result == "won") {
    if (plan_.mode == GameType::Endless) ++gatesCleared_;
    const bool done = plan_.mode == GameType::Normal ? gate_ >= plan_.lastGate
                                                     : gatesCleared_ >= plan_.lastGate - plan_.firstGate + 1;
    if (done) {
      Stop("completed");
      return;
    }
    attempt_ = 1;
    gc->LevelGateNext();
    if (!gc->gameIsActive) {
      Stop("completed");  // every gate is cleared: the all-gates panel shows
      return;
    }
    gate_ = LevelController::CurLevelGate;
  } else {
    if (attempt_ > plan_.maxReplays) {
      Stop(plan_.mode == GameType::Normal
               ? "gave up at gate " + std::to_string(gate_) + " after " + std::to_string(attempt_) + " losses"
               : "gave up after " + std::to_string(attempt_) + " lost runs");
      return;
    }
    ++attempt_;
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
  if (!canSteer || craft.y > -3) {
    Lift();
    return;
  }
  phase_ = Phase::Fighting;
  if (!fingerDown_) {
    fingerX_ = craft.x;
    Touch({fingerX_, craft.y, 0});
    return;
  }
  const float target = ChooseTargetX(craft);
  const float step = kFingerSpeed * Time::deltaTime();
  fingerX_ += std::clamp(target - craft.x, -step, step);
  // The craft follows the finger's travel; keep the finger where the craft can go.
  fingerX_ = std::clamp(fingerX_, moving->borders.minX, moving->borders.maxX);
  Touch({fingerX_, craft.y, 0});
}

float AutoplayBot::ChooseTargetX(Vector3 craft) const {
  const Borders& borders = PlayerMoving::instance->borders;

  // The enemy to shoot: the one with the least time to spare that can still
  // be brought down before it gets away, aimed where the shot will meet it.
  float want = craft.x;
  float leastSlack = 1e9f;
  float soonest = 1e9f;
  bool haveEnemy = false;
  const Guns guns = ReadGuns();
  for (const Ref<SceneObject>& r : EnemyWeaveCtrl::_enemyList) {
    if (!Live(r)) continue;
    SceneObject& e = *r;
    const Vector3 p = e.transform()->position();
    const bool crash = e.CompareTag("EnemyCrash");
    // Crash enemies take no damage above the view; everything below the craft is lost.
    if (p.y < craft.y + 0.6f || p.y > (crash ? kTopOfView : kTopOfView + 2)) continue;
    const float flight = (p.y - craft.y) / guns.shotSpeed;
    const Vector3 meet = PredictEnemy(e, flight);
    if (meet.x < borders.minX - 0.6f || meet.x > borders.maxX + 0.6f) continue;
    const auto* enemy = e.GetComponent<Enemy>();
    const int hits = enemy ? (std::max(enemy->health, 1) + guns.damage - 1) / guns.damage : 1;
    const float escape = TimeToEscape(e, craft.y);
    float slack = escape - flight - static_cast<float>(hits) / guns.rate;
    // One that cannot be saved any more only counts when nothing else can be.
    if (slack < 0) slack = 1000 - escape;
    if (slack < leastSlack) {
      leastSlack = slack;
      soonest = escape;
      want = meet.x;
      haveEnemy = true;
    }
  }
  // Coins when nothing presses.
  if (!haveEnemy || soonest > 6) {
    float nearest = 1e9f;
    if (PoolingController* pool = PoolingController::instance.get()) {
      for (const Ref<SceneObject>& r : pool->pooledObjectsList) {
        if (!Live(r) || !r->CompareTag("Coin")) continue;
        const Vector3 p = r->transform()->position();
        if (p.y < craft.y - 0.3f || p.y > craft.y + 5) continue;
        const float d = std::fabs(p.x - craft.x) + (p.y - craft.y) * 0.3f;
        if (d < nearest) {
          nearest = d;
          want = p.x;
        }
      }
    }
  }

  // What will cross the craft's line soon, and where.
  std::vector<Threat> threats;
  if (PoolingController* pool = PoolingController::instance.get()) {
    for (const Ref<SceneObject>& r : pool->pooledObjectsList) {
      if (!Live(r)) continue;
      auto* shot = r->GetComponent<Projectile>();
      if (!shot || !shot->enemyBullet) continue;
      const Vector3 p = r->transform()->position();
      const Vector3 v = Velocity(*r);
      const float dy = p.y - craft.y;
      if (v.y >= -0.01f || dy < -0.6f) continue;
      const float t = std::max(0.0f, dy / -v.y);
      if (t < kDangerHorizon) threats.push_back({p.x + v.x * t, t, 0.75f});
    }
  }
  for (const Ref<SceneObject>& r : EnemyWeaveCtrl::_enemyList) {
    if (!Live(r)) continue;
    const Vector3 p = r->transform()->position();
    const float dy = p.y - craft.y;
    if (dy < -1.2f || dy > 4) continue;
    const Vector3 v = r->CompareTag("EnemyCrash") ? Velocity(*r) : Vector3{};
    const float t = v.y < -0.01f ? std::max(0.0f, dy / -v.y) : 0;
    if (t < kDangerHorizon * 1.5f || std::fabs(dy) < 1.2f) threats.push_back({p.x, t, 1.1f});
  }

  // Score the candidates across the craft's reach.
  float best = craft.x;
  float bestCost = 1e9f;
  for (int i = 0; i <= 60; ++i) {
    const float x = borders.minX + (borders.maxX - borders.minX) * static_cast<float>(i) / 60.0f;
    float cost = std::fabs(x - want);
    for (const Threat& th : threats) {
      // Reachable in time from where the craft is?
      const float travel = std::fabs(x - craft.x) / kFingerSpeed;
      if (std::fabs(x - th.x) < th.width) cost += 50 / (0.2f + th.t);
      if (travel > th.t + 0.2f && std::fabs(craft.x - th.x) < th.width) cost += 10;
    }
    if (cost < bestCost - 1e-4f) {
      bestCost = cost;
      best = x;
    }
  }
  return best;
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
