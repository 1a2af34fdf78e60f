/*
 * Drifts the group each frame and destroys it once no child is left, even if it began empty.
 */
#include "levels/planets_parent.h"

#include "platform/core/objects.h"
#include "platform/time/clock.h"

namespace ng {

void Planets_Parent::Update() {
  transform()->Translate(Vector3::up() * (speed * Time::deltaTime()));
  if (gameObject()->childCount() == 0) Destroy(gameObject());
}

}  // namespace ng
