// Queries on the 3D box colliders of the running App. Queries see every
// enabled box of an active object at its current transform.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/render/camera.h"

namespace ng {

class BoxCollider;

struct RaycastHit {
  BoxCollider* collider = nullptr;
  float distance = 0;  // along the ray from its origin, world units
  Vector3 point;       // where the ray enters the box
};

namespace Physics {

// Every box that overlaps the axis-aligned query box (touching faces count),
// in the order the boxes joined; empty outside an App.
std::vector<BoxCollider*> OverlapBox(Vector3 centre, Vector3 halfExtents);
// The box the ray meets first within `maxDistance` (a ray starting inside a
// box meets it at distance 0); ties go to the box that joined first. False
// when it meets none.
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f);

}  // namespace Physics
}  // namespace ng
