/*
 * Starts a timed wait at each activation, then deactivates a pooled effect or destroys any other.
 */
#include "combat/visual_effect.h"

#include "platform/core/objects.h"

namespace ng {

void VisualEffect::OnEnable() { StartRoutine(DestructionCor()); }

Routine VisualEffect::DestructionCor() {
  co_await Wait(destructionTime);
  if (isPooled)
    gameObject()->SetActive(false);
  else
    Destroy(gameObject());
}

}  // namespace ng
