/*
 * Stamps one launch's source on the damaging components of a shot, then counts it once, however
 * many such components it carries.
 */
#include "combat/shot_attribution.h"

#include "combat/combat_tally.h"
#include "combat/projectile.h"
#include "combat/rocket.h"
#include "platform/core/scene_object.h"

namespace ng {

void MarkLaunched(SceneObject& shot, int source) {
  for (Projectile* p : shot.GetComponentsInChildren<Projectile>(true)) p->firedBy = source;
  for (Rocket* r : shot.GetComponentsInChildren<Rocket>(true)) r->firedBy = source;
  CombatTally::RecordShot(source);
}

}  // namespace ng
