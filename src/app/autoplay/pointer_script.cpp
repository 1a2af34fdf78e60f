/*
 * Queues finger gestures as single steps and plays one of them per BeforeFrame call. Planned steps
 * are expanded when they reach the front of the queue, so they use up no frame themselves. The
 * finger's state is tracked while playing, which lets Clear lift a finger that is still down.
 */
#include "app/autoplay/pointer_script.h"

#include <algorithm>

#include "platform/ui/finger_injection.h"

namespace ng::app {

void PointerScript::Tap(Vector2 at, int holdFrames) {
  steps_.push_back({Kind::Press, at});
  for (int i = 0; i < holdFrames; ++i) steps_.push_back({Kind::Wait, at});
  steps_.push_back({Kind::Release, at});
}

void PointerScript::Drag(Vector2 from, Vector2 to, int moveFrames) {
  steps_.push_back({Kind::Press, from});
  const int n = std::max(1, moveFrames);
  for (int i = 1; i <= n; ++i) {
    // From x 100 to 180 in 8 frames the moves land on 110, 120 and so on up to exactly 180.
    const float t = static_cast<float>(i) / static_cast<float>(n);
    steps_.push_back({Kind::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}});
  }
  steps_.push_back({Kind::Wait, to});
  steps_.push_back({Kind::Release, to});
}

void PointerScript::Wait(int frames) {
  for (int i = 0; i < frames; ++i) steps_.push_back({Kind::Wait, {}});
}

void PointerScript::Then(std::function<void(PointerScript&)> plan) {
  steps_.push_back({Kind::Plan, {}, std::move(plan)});
}

void PointerScript::BeforeFrame() {
  // Plans run first, their steps taking their place in the queue.
  while (!steps_.empty() && steps_.front().kind == Kind::Plan) {
    const std::function<void(PointerScript&)> plan = std::move(steps_.front().plan);
    steps_.pop_front();
    // The plan fills a separate script, so its steps can go in ahead of those already queued.
    PointerScript more;
    plan(more);
    steps_.insert(steps_.begin(), more.steps_.begin(), more.steps_.end());
  }
  if (steps_.empty()) return;
  const Step step = steps_.front();
  steps_.pop_front();
  switch (step.kind) {
    case Kind::Press:
      fingers::Press(0, step.at);
      down_ = true;
      at_ = step.at;
      break;
    case Kind::Move:
      fingers::Move(0, step.at);
      at_ = step.at;
      break;
    case Kind::Release:
      fingers::Release(0, at_);
      down_ = false;
      break;
    case Kind::Lose:
      fingers::Cancel(0);
      down_ = false;
      break;
    case Kind::Wait:
    case Kind::Plan:
      break;
  }
}

void PointerScript::DragAndLose(Vector2 from, Vector2 to, int moveFrames) {
  Drag(from, to, moveFrames);
  steps_.back().kind = Kind::Lose;
}

void PointerScript::Clear() {
  steps_.clear();
  if (down_) {
    // Played at once rather than on the next frame; the queue holds just this step, so the script
    // ends up idle.
    steps_.push_back({Kind::Release, at_});
    BeforeFrame();
  }
}

}  // namespace ng::app
