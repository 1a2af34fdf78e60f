// Every frame the bot scores candidates across the craft's reach: distance
// from the x it wants (under the enemy with the least time to spare, where the
// shot will meet it; or under a falling coin when no enemy presses), plus a
// heavy price for standing where an enemy shot or a crash enemy will cross the
// craft's line within the next second.
#include "app/autoplay/steering_target.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "combat/direct_moving.h"
#include "combat/enemy.h"
#include "combat/player_moving.h"
#include "combat/player_shooting.h"
#include "combat/pooling_controller.h"
#include "combat/projectile.h"
#include "levels/enemy_weave_ctrl.h"
#include "levels/follow_the_path.h"
#include "platform/physics/rigidbody_2d.h"

namespace ng::app {
namespace {

// Which enemies are worth aiming at.
constexpr float kTopOfView = 8;
constexpr float kDanceAboveView = 2;   // dance enemies take hits this far above the view
constexpr float kGunClearance = 0.6f;  // nearer above the craft than this, an enemy is past its guns
constexpr float kAimBeyondReach = 0.6f;  // a meeting point this far outside the craft's reach still hits
constexpr float kNeverEscapes = 60;      // seconds to spare for an enemy that does not get away
constexpr float kMovingSpeed = 0.01f;    // slower than this (units per second) counts as standing
constexpr float kLostCauseSlack = 1000;  // one that cannot be saved ranks behind all that can

// Coins when no enemy presses.
constexpr float kCoinsWhenEscapeAfter = 6;  // seconds the most pressing enemy leaves
constexpr float kCoinBelowCraft = 0.3f;
constexpr float kCoinAboveCraft = 5;
constexpr float kCoinHeightWeight = 0.3f;  // a unit of height weighs this much against a unit across

// What threatens the craft.
constexpr float kDangerHorizon = 1.0f;  // seconds ahead that shots count
constexpr float kShotPastCraft = 0.6f;  // a shot this far below the craft's line has passed it
constexpr float kShotHalfWidth = 0.75f;
constexpr float kCrashHorizon = kDangerHorizon * 1.5f;  // seconds ahead that crash enemies count
constexpr float kEnemyBelowCraft = 1.2f;
constexpr float kEnemyAboveCraft = 4;
constexpr float kEnemyBesideCraft = 1.2f;  // this near in height an enemy threatens however it moves
constexpr float kEnemyHalfWidth = 1.1f;

// Scoring the candidates.
constexpr int kCandidates = 60;  // steps across the craft's reach
constexpr float kInPathCost = 50;
constexpr float kInPathSoftening = 0.2f;  // seconds added to a threat's time, so one arriving now costs finitely
constexpr float kTooLateGrace = 0.2f;     // seconds after a threat arrives that leaving its band still helps
constexpr float kCaughtCost = 10;         // a candidate too far to leave the band under the craft in time
constexpr float kCostTie = 1e-4f;         // a candidate must be this much cheaper to replace the best

constexpr float kNone = 1e9f;  // the start of a search for the least

struct Threat {
  float x;      // where it crosses the craft's line
  float t;      // seconds until it does
  float width;  // half-width of the unsafe band
};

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
    if (path->loop || path->speed <= 0) return kNeverEscapes;
    return (1 - path->currentPathPercent) * 100 / path->speed;
  }
  const float fall = -Velocity(e).y;
  return fall > kMovingSpeed ? (e.transform()->position().y - craftY) / fall : kNeverEscapes;
}

int HitsToBringDown(const Enemy* enemy, int damage) {
  return enemy ? (std::max(enemy->health, 1) + damage - 1) / damage : 1;
}

// The object while it lives and is active; one slot lookup, where `r && r->` takes two.
SceneObject* LiveObject(const Ref<SceneObject>& r) {
  SceneObject* o = r.get();
  return o && o->activeInHierarchy() ? o : nullptr;
}

struct Aim {
  float x;       // where the shot will meet it
  float escape;  // seconds until it gets away
};

// The enemy to shoot: the one with the least time to spare that can still be
// brought down before it gets away.
std::optional<Aim> MostPressingEnemy(Vector3 craft, const Borders& borders) {
  std::optional<Aim> aim;
  float leastSlack = kNone;
  const Guns guns = ReadGuns();
  for (const Ref<SceneObject>& r : EnemyWeaveCtrl::_enemyList) {
    SceneObject* live = LiveObject(r);
    if (!live) continue;
    SceneObject& e = *live;
    const Vector3 p = e.transform()->position();
    const bool crash = e.CompareTag("EnemyCrash");
    // Crash enemies take no damage above the view; everything below the craft is lost.
    if (p.y < craft.y + kGunClearance || p.y > (crash ? kTopOfView : kTopOfView + kDanceAboveView)) continue;
    const float flight = (p.y - craft.y) / guns.shotSpeed;
    const Vector3 meet = PredictEnemy(e, flight);
    if (meet.x < borders.minX - kAimBeyondReach || meet.x > borders.maxX + kAimBeyondReach) continue;
    const int hits = HitsToBringDown(e.GetComponent<Enemy>(), guns.damage);
    const float escape = TimeToEscape(e, craft.y);
    float slack = escape - flight - static_cast<float>(hits) / guns.rate;
    // One that cannot be saved any more only counts when nothing else can be.
    if (slack < 0) slack = kLostCauseSlack - escape;
    if (slack < leastSlack) {
      leastSlack = slack;
      aim = Aim{meet.x, escape};
    }
  }
  return aim;
}

// The live objects of the pool, in its order, gathered once a frame.
const std::vector<SceneObject*>& LivePooled() {
  thread_local std::vector<SceneObject*> live;
  live.clear();
  if (PoolingController* pool = PoolingController::instance.get())
    pool->ForEachActiveCopy([](SceneObject& o) { live.push_back(&o); });
  return live;
}

// The x of the falling coin nearest the craft, if one is in fetching range.
std::optional<float> NearestCoinX(Vector3 craft, const std::vector<SceneObject*>& pooled) {
  std::optional<float> coinX;
  float nearest = kNone;
  for (SceneObject* o : pooled) {
    if (!o->CompareTag("Coin")) continue;
    const Vector3 p = o->transform()->position();
    if (p.y < craft.y - kCoinBelowCraft || p.y > craft.y + kCoinAboveCraft) continue;
    const float d = std::fabs(p.x - craft.x) + (p.y - craft.y) * kCoinHeightWeight;
    if (d < nearest) {
      nearest = d;
      coinX = p.x;
    }
  }
  return coinX;
}

// Enemy shots falling onto the craft's line within the danger horizon.
void AddShotThreats(Vector3 craft, const std::vector<SceneObject*>& pooled, std::vector<Threat>& threats) {
  for (SceneObject* o : pooled) {
    auto* shot = o->GetComponent<Projectile>();
    if (!shot || !shot->enemyBullet) continue;
    const Vector3 p = o->transform()->position();
    const Vector3 v = Velocity(*o);
    const float dy = p.y - craft.y;
    if (v.y >= -kMovingSpeed || dy < -kShotPastCraft) continue;
    const float t = std::max(0.0f, dy / -v.y);
    if (t < kDangerHorizon) threats.push_back({p.x + v.x * t, t, kShotHalfWidth});
  }
}

// Enemies near the craft's height, and crash enemies falling onto it.
void AddEnemyThreats(Vector3 craft, std::vector<Threat>& threats) {
  for (const Ref<SceneObject>& r : EnemyWeaveCtrl::_enemyList) {
    SceneObject* e = LiveObject(r);
    if (!e) continue;
    const Vector3 p = e->transform()->position();
    const float dy = p.y - craft.y;
    if (dy < -kEnemyBelowCraft || dy > kEnemyAboveCraft) continue;
    const Vector3 v = e->CompareTag("EnemyCrash") ? Velocity(*e) : Vector3{};
    const float t = v.y < -kMovingSpeed ? std::max(0.0f, dy / -v.y) : 0;
    if (t < kCrashHorizon || std::fabs(dy) < kEnemyBesideCraft) threats.push_back({p.x, t, kEnemyHalfWidth});
  }
}

// A threat with what the scoring needs of it worked out once per frame, not
// once per candidate: the same values, so the same sums.
struct ScoredThreat {
  float x;
  float width;
  float inPathCost;  // what standing in its band costs
  float lastLeave;   // seconds the craft has to leave the band under it
  bool overCraft;    // its band covers the craft now
};

const std::vector<ScoredThreat>& Scored(Vector3 craft, const std::vector<Threat>& threats) {
  thread_local std::vector<ScoredThreat> out;
  out.clear();
  for (const Threat& th : threats)
    out.push_back({th.x, th.width, kInPathCost / (kInPathSoftening + th.t), th.t + kTooLateGrace,
                   std::fabs(craft.x - th.x) < th.width});
  return out;
}

// The cheapest of the candidates across the craft's reach; the first of equals.
// Each candidate's cost is the distance from the wanted x plus the price of
// every threat standing there risks, added threat by threat in list order;
// the loops run across the candidates so that they vectorise, and adding a
// zero leaves a sum as it was, so the sums are the same as one at a time.
float CheapestX(float want, Vector3 craft, const Borders& borders, const std::vector<Threat>& threats) {
  constexpr size_t kCount = kCandidates + 1;
  std::array<float, kCount> xs, costs, travel;
  for (size_t i = 0; i < kCount; ++i) {
    xs[i] = borders.minX + (borders.maxX - borders.minX) * static_cast<float>(i) / static_cast<float>(kCandidates);
    costs[i] = std::fabs(xs[i] - want);
    // Reachable in time from where the craft is?
    travel[i] = std::fabs(xs[i] - craft.x) / kFingerSpeed;
  }
  for (const ScoredThreat& th : Scored(craft, threats)) {
    for (size_t i = 0; i < kCount; ++i) costs[i] += std::fabs(xs[i] - th.x) < th.width ? th.inPathCost : 0.0f;
    if (th.overCraft)
      for (size_t i = 0; i < kCount; ++i) costs[i] += travel[i] > th.lastLeave ? kCaughtCost : 0.0f;
  }
  float best = craft.x;
  float bestCost = kNone;
  for (size_t i = 0; i < kCount; ++i) {
    if (costs[i] < bestCost - kCostTie) {
      bestCost = costs[i];
      best = xs[i];
    }
  }
  return best;
}

}  // namespace

float ChooseTargetX(Vector3 craft) {
  const Borders& borders = PlayerMoving::instance->borders;
  const std::optional<Aim> aim = MostPressingEnemy(craft, borders);
  float want = aim ? aim->x : craft.x;
  const std::vector<SceneObject*>& pooled = LivePooled();
  if (!aim || aim->escape > kCoinsWhenEscapeAfter) {
    if (const std::optional<float> coin = NearestCoinX(craft, pooled)) want = *coin;
  }
  std::vector<Threat> threats;
  AddShotThreats(craft, pooled, threats);
  AddEnemyThreats(craft, threats);
  return CheapestX(want, craft, borders, threats);
}

}  // namespace ng::app
