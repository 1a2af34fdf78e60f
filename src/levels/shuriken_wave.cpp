#include "levels/shuriken_wave.h"

#include "combat/projectile.h"
#include "levels/follow_the_path.h"
#include "platform/core/objects.h"

namespace ng {

void ShurikenWave::Start() { StartRoutine(CreateSurikenWave()); }

Routine ShurikenWave::CreateSurikenWave() {
  for (;;) {
    for (int i = 0; i < count; ++i) {
      const Projectile* shot = suriken ? suriken->GetComponent<Projectile>() : nullptr;
      SceneObject* copy = FollowThePath::TakeCopy(suriken.get(), shot && shot->isPooled);
      if (copy) {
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
