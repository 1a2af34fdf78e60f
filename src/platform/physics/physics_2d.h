// Queries on the 2D physics world of the running App. They see every
// enabled collider of an active object at its current transform.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace ng {

class Collider2D;

namespace Physics2D {

// Every collider that overlaps the circle (touching at the edge counts), in
// a stable order; empty outside an App.
std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius);
// The first of OverlapCircleAll, or nullptr.
Collider2D* OverlapCircle(Vector2 centre, float radius);

}  // namespace Physics2D
}  // namespace ng
