// Watches the battle for the bot's report. It is the first behaviour of the
// battle scene, so its physics-step callback runs before the level
// controller judges the gate: the counters it keeps are exactly the ones that
// judgement saw, even on the step that ends the gate and clears them.
#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/singleton.h"

namespace ng::app {

// One finished gate as the counters saw it.
struct GateSegment {
  int gate = 0;
  std::string result;  // "won", "lost" or "cleared" (an Endless gate chained on)
  double startTime = 0;
  double endTime = 0;  // game seconds
  int enemiesSent = 0;
  int kills = 0;
  int escapes = 0;
  // The game controller's scorePer and coinsPer when the gate began and at
  // the last look; a gate's points and coins are the differences.
  int scoreAtStart = 0, scoreAtEnd = 0;
  int coinsAtStart = 0, coinsAtEnd = 0;
};

class GateObserver : public Behaviour {
 public:
  NG_CLONEABLE(GateObserver)

  static inline Singleton<GateObserver> instance;

  // Gates finished since the last TakeFinished, oldest first.
  std::vector<GateSegment> TakeFinished();
  // A gate is being fought now.
  bool gateRunning() const { return running_; }

 protected:
  void Awake() override;
  void FixedUpdate() override;

 private:
  // `listBase`: _enemyList entries that belong to earlier gates.
  void Begin(size_t listBase);
  void Finish(const std::string& result);

  bool running_ = false;
  GateSegment current_;
  size_t listBase_ = 0;
  size_t listSeen_ = 0;  // _enemyList size at the last look
  std::vector<GateSegment> finished_;
};

}  // namespace ng::app
