#include "platform/backend/sdl/frame_pacer.h"

#include <thread>

namespace ng {

FramePacer::FramePacer(double framesPerSecond, bool vsync)
    : period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))),
      vsync_(vsync) {}

float FramePacer::NextFrameTime() {
  const Clock::time_point now = Clock::now();
  if (!started_) {
    started_ = true;
    last_ = now;
    deadline_ = now + period_;
    return std::chrono::duration<float>(period_).count();
  }
  const float seconds = std::chrono::duration<float>(now - last_).count();
  last_ = now;
  return seconds;
}

void FramePacer::WaitForNextFrame() {
  const Clock::time_point now = Clock::now();
  if (vsync_) {
    // Some drivers return from a vsynced present at once (hidden windows,
    // offscreen video): a frame done in under half a period is paced here.
    if (now - last_ < period_ / 2) std::this_thread::sleep_until(last_ + period_);
    return;
  }
  if (now > deadline_ + period_) deadline_ = now;
  std::this_thread::sleep_until(deadline_);
  deadline_ += period_;
}

}  // namespace ng
