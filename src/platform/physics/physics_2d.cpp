/*
 * Forwards each call to the current App's PhysicsWorld and supplies the result when there is none.
 */
#include "platform/physics/physics_2d.h"

#include "platform/core/log.h"
#include "platform/physics/physics_world.h"

namespace ng::Physics2D {

std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask) {
  PhysicsWorld* world = PhysicsWorld::Current();
  return world ? world->OverlapCircle(centre, radius, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* OverlapCircle(Vector2 centre, float radius) {
  // The world sorts by serial, so the front is the collider that joined first, not the nearest.
  std::vector<Collider2D*> all = OverlapCircleAll(centre, radius);
  return all.empty() ? nullptr : all.front();
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  PhysicsWorld* world = PhysicsWorld::Current();
  if (!world) {
    Log::Error("IgnoreLayerCollision: no running App");
    return;
  }
  world->SetLayersMeet(a, b, !ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* world = PhysicsWorld::Current();
  // LayersMeet is false for a layer outside 0 to 31, so such a layer reads as ignored.
  return world ? !world->LayersMeet(a, b) : false;
}

}  // namespace ng::Physics2D
