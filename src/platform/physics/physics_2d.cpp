#include "platform/physics/physics_2d.h"

#include "platform/core/app.h"
#include "platform/physics/physics_world.h"

namespace ng::Physics2D {

std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius) {
  PhysicsWorld* world = PhysicsWorld::Find(App::current());
  return world ? world->OverlapCircle(centre, radius) : std::vector<Collider2D*>{};
}

Collider2D* OverlapCircle(Vector2 centre, float radius) {
  std::vector<Collider2D*> all = OverlapCircleAll(centre, radius);
  return all.empty() ? nullptr : all.front();
}

}  // namespace ng::Physics2D
