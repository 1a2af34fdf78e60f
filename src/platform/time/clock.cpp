/*
 * Advances the game clock and gives game code static access to it. BeginFrame adds the scaled
 * frame time to an accumulator, from which each true result of NextFixedStep takes one step.
 * NextFixedStep has to be called until it returns false, since that call clears inFixedStep, which
 * switches Time::time and Time::deltaTime to fixed values. Without a current App the readers
 * return constants.
 */
#include "platform/time/clock.h"

#include <algorithm>

#include "platform/core/app.h"

namespace ng {

void GameClock::BeginFrame(float frameSeconds) {
  frameSeconds = std::max(frameSeconds, 0.0f);
  unscaledDeltaTime = frameSeconds;
  unscaledTime += frameSeconds;
  // Capped before scaling: a 2 s frame at time scale 0.5 gives 1/3 * 0.5, about 0.167 s, while
  // unscaledTime gains the full 2 s.
  deltaTime = std::min(frameSeconds, maximumDeltaTime) * timeScale;
  time += deltaTime;
  fixedAccumulator += deltaTime;
}

bool GameClock::NextFixedStep() {
  // Tolerance so that float frame times summing to a step count as one.
  if (fixedDeltaTime <= 0 || fixedAccumulator + 1e-6 < fixedDeltaTime) {
    inFixedStep = false;
    return false;
  }
  // The remainder carries over: 0.05 s at a step of 0.02 gives two steps and leaves 0.01.
  fixedAccumulator -= fixedDeltaTime;
  fixedTime += fixedDeltaTime;
  ++fixedStepCount;
  inFixedStep = true;
  return true;
}

namespace {
GameClock* Clock() {
  App* app = App::current();
  return app ? &app->clock() : nullptr;
}
}  // namespace

float Time::time() {
  GameClock* c = Clock();
  return c ? static_cast<float>(c->inFixedStep ? c->fixedTime : c->time) : 0.0f;
}
float Time::deltaTime() {
  GameClock* c = Clock();
  return c ? (c->inFixedStep ? c->fixedDeltaTime : c->deltaTime) : 0.0f;
}
float Time::unscaledTime() {
  GameClock* c = Clock();
  return c ? static_cast<float>(c->unscaledTime) : 0.0f;
}
float Time::unscaledDeltaTime() {
  GameClock* c = Clock();
  return c ? c->unscaledDeltaTime : 0.0f;
}
float Time::fixedDeltaTime() {
  GameClock* c = Clock();
  return c ? c->fixedDeltaTime : 0.02f;
}
float Time::fixedTime() {
  GameClock* c = Clock();
  return c ? static_cast<float>(c->fixedTime) : 0.0f;
}
float Time::timeScale() {
  GameClock* c = Clock();
  return c ? c->timeScale : 1.0f;
}
void Time::SetTimeScale(float scale) {
  if (GameClock* c = Clock()) c->timeScale = std::max(scale, 0.0f);
}
int64_t Time::frameCount() {
  GameClock* c = Clock();
  return c ? c->frameCount : 0;
}
int Time::targetFrameRate() {
  GameClock* c = Clock();
  return c ? c->targetFrameRate : -1;
}
void Time::SetTargetFrameRate(int fps) {
  if (GameClock* c = Clock()) c->targetFrameRate = fps;
}

}  // namespace ng
