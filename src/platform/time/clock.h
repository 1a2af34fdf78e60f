// The game clock: scaled and unscaled time, frame and fixed-step counters.
// Game code reads it through Time; only the frame loop advances it.
#pragma once

#include <cstdint>

namespace ng {

struct GameClock {
  double time = 0;             // scaled seconds since start
  float deltaTime = 0;         // scaled seconds of the current frame
  double unscaledTime = 0;
  float unscaledDeltaTime = 0;
  double fixedTime = 0;        // scaled time at the last fixed step
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // scaled frame time cap against spirals
  int64_t frameCount = 0;
  int64_t fixedStepCount = 0;
  bool inFixedStep = false;
  int targetFrameRate = -1;    // -1: unset
  double fixedAccumulator = 0;

  // Starts a frame of `frameSeconds` real time; returns the scaled delta.
  void BeginFrame(float frameSeconds);
  // True while another fixed step is due this frame; advances fixed time.
  bool NextFixedStep();
  void EndFrame() { ++frameCount; }
};

// Read access for game code, as the engine's Time class gives it.
class Time {
 public:
  // Scaled game time; inside a fixed step, the fixed time.
  static float time();
  // Scaled frame time; inside a fixed step, the fixed step (0.02 s).
  static float deltaTime();
  static float unscaledTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float fixedTime();
  static float timeScale();
  // 0 holds scaled waits, tweens and physics; frames go on.
  static void SetTimeScale(float scale);
  static int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static float realtimeSinceStartup() { return unscaledTime(); }
};

}  // namespace ng
