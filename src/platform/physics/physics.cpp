/*
 * Answers box and ray queries by walking the App's whole list of box colliders, so the cost grows
 * with their number. Dead Refs are skipped, and bounds are read afresh on each call.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app.h"
#include "platform/physics/box_collider.h"

namespace ng {
namespace {

// Distance at which the ray enters `b`, by slabs; false when it misses.
bool Enter(const Ray& ray, const Bounds& b, float maxDistance, float& distance) {
  // The ray is inside the box from near to far, and each axis narrows that span. If x gives 2 to 5
  // and y gives 3 to 7, 3 to 5 is left and the distance is 3. Starting near at 0 rules out boxes
  // behind the origin.
  float near = 0, far = maxDistance;
  const float origin[] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float dir[] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float lo[] = {b.min.x, b.min.y, b.min.z};
  const float hi[] = {b.max.x, b.max.y, b.max.z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces never crosses them, so only its origin counts, and the
    // division by almost zero is avoided.
    if (std::fabs(dir[axis]) < 1e-12f) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - origin[axis]) / dir[axis];
    float t1 = (hi[axis] - origin[axis]) / dir[axis];
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return false;
  }
  distance = near;
  return true;
}

}  // namespace

std::vector<BoxCollider*> Physics::OverlapBox(Vector3 centre, Vector3 halfExtents) {
  std::vector<BoxCollider*> out;
  App* app = App::current();
  if (!app) return out;
  const Bounds query{centre - halfExtents, centre + halfExtents};
  for (const Ref<BoxCollider>& box : app->boxColliders().items())
    if (box && box->bounds().Intersects(query)) out.push_back(box.get());
  return out;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  App* app = App::current();
  if (!app) return false;
  bool found = false;
  for (const Ref<BoxCollider>& box : app->boxColliders().items()) {
    float distance = 0;
    if (!box || !Enter(ray, box->bounds(), maxDistance, distance)) continue;
    if (found && distance >= hit.distance) continue;
    hit = {box.get(), distance, ray.GetPoint(distance)};
    found = true;
  }
  return found;
}

}  // namespace ng
