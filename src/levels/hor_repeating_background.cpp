/*
 * Adds one tile rather than resetting x, which keeps the overshoot: with size 20, -20.3 becomes
 * -0.3.
 */
#include "levels/hor_repeating_background.h"

#include "platform/core/scene_object.h"

namespace ng {

void HorRepeatingBackground::Update() {
  const Vector3 p = transform()->position();
  if (p.x < -horizontalSize) transform()->SetPosition({p.x + horizontalSize, p.y, 0});
}

}  // namespace ng
