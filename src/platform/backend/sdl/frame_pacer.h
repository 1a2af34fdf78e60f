// Real frame times for the frame loop, and a steady 60 frames a second when
// the display does not pace presents itself (no vsync).
#pragma once

#include <chrono>

namespace ng {

class FramePacer {
 public:
  // `vsync`: presents already wait for the display, so the pacer sleeps only
  // when a frame came back far too early.
  FramePacer(double framesPerSecond, bool vsync);

  // Seconds since the previous call; the first call reports one frame period.
  float NextFrameTime();
  // Call after presenting. Without vsync, sleeps until the next frame is due;
  // a loop that fell more than a frame behind starts counting afresh instead
  // of rushing to catch up.
  void WaitForNextFrame();

 private:
  using Clock = std::chrono::steady_clock;
  Clock::duration period_;
  bool vsync_;
  bool started_ = false;
  Clock::time_point last_;
  Clock::time_point deadline_;
};

}  // namespace ng
