/*
 * Supplies the path sender with blades, pooled only if the template's Projectile says so; without
 * a template it sends none.
 */
#include "levels/shuriken_wave.h"

#include "combat/projectile.h"
#include "levels/follow_the_path.h"

namespace ng {

SceneObject* ShurikenWave::TakeCopy() {
  const Projectile* shot = suriken ? suriken->GetComponent<Projectile>() : nullptr;
  return FollowThePath::TakeCopy(suriken.get(), shot && shot->isPooled);
}

}  // namespace ng
