/*
 * Shifts a strip left each frame until its world x is below the limit.
 */
#include "levels/hor_direct_moving.h"

#include "platform/core/scene_object.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

constexpr float kStopX = -56.2f;

}  // namespace

void HorDirectMoving::Start() { Time::SetTimeScale(1); }

void HorDirectMoving::Update() {
  Transform* t = transform();
  // The test comes before the move, so the last step can end slightly past kStopX.
  if (t->position().x >= kStopX) t->Translate(Vector3::right() * (-speed * Time::deltaTime()));
}

}  // namespace ng
