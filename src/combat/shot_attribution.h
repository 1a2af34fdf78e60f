// Who launched a shot, for the combat tally. Pooled shots pass between the
// craft's guns and the weapons, so every launch writes its source afresh.
#pragma once

namespace ng {

class SceneObject;

// Marks every Projectile and Rocket of `shot` (the object and its children,
// as a swirl shot carries its projectiles) as fired by `source`, and counts
// one shot for `source`.
void MarkLaunched(SceneObject& shot, int source);

}  // namespace ng
