// Finger 0 gestures a bot plays over the next frames, one step per frame:
// taps and drags at screen points, through the input injector, so they reach
// widgets and colliders exactly as a player's finger does.
#pragma once

#include <deque>
#include <functional>

#include "platform/core/math.h"

namespace ng::app {

class PointerScript {
 public:
  // Press at `at`, hold for `holdFrames` frames, release.
  void Tap(Vector2 at, int holdFrames = 1);
  // Press at `from`, move to `to` in `moveFrames` even steps, hold a frame, release.
  void Drag(Vector2 from, Vector2 to, int moveFrames = 8);
  // The same drag, but the finger is lost at the end (focus gone): no release comes.
  void DragAndLose(Vector2 from, Vector2 to, int moveFrames = 8);
  // When the steps queued so far have played, `plan` queues more, looking at
  // the scene as it is then (a button that an earlier tap opened).
  void Then(std::function<void(PointerScript&)> plan);
  // Nothing for `frames` frames.
  void Wait(int frames);
  // Plays the next step; call once before every frame.
  void BeforeFrame();
  // Steps are left to play.
  bool busy() const { return !steps_.empty(); }
  // Drops what is left; a finger still down is released.
  void Clear();

 private:
  enum class Kind { Press, Move, Release, Lose, Wait, Plan };
  struct Step {
    Kind kind;
    Vector2 at;
    std::function<void(PointerScript&)> plan = {};
  };
  std::deque<Step> steps_;
  bool down_ = false;
  Vector2 at_;  // where the finger is
};

}  // namespace ng::app
