/*
 * Runs one routine from Start that takes copies from the subclass and sends them along the path.
 */
#include "levels/path_wave.h"

#include "levels/follow_the_path.h"
#include "platform/core/objects.h"

namespace ng {

void PathWave::Start() { StartRoutine(SendWave()); }

Routine PathWave::SendWave() {
  for (;;) {
    for (int i = 0; i < count; ++i) {
      if (SceneObject* copy = TakeCopy()) {
        // Placed on the path before activation, so a pooled copy does not appear at its old
        // position.
        if (auto* follower = copy->GetComponent<FollowThePath>()) follower->Follow(pathPoints, speed, Loop);
        copy->SetActive(true);
      }
      co_await Wait(timeBetween);
    }
    if (!testMode) break;
    co_await Wait(3.0f);
  }
  if (!Loop) Destroy(gameObject());
}

}  // namespace ng
