// Queries and settings of the 2D physics world of the running App. Queries
// see every enabled collider of an active object at its current transform.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace ng {

class Collider2D;

namespace Physics2D {

// Every collider that overlaps the circle (touching at the edge counts), in
// a stable order; empty outside an App. With a `layerMask` (bit n: layer n)
// only colliders on those layers are looked at, which costs less in a world
// of many layers.
std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, uint32_t layerMask = ~0u);
// The first of OverlapCircleAll, or nullptr.
Collider2D* OverlapCircle(Vector2 centre, float radius);

// Keeps colliders on layers `a` and `b` (0 to 31) from touching, or lets
// them again, in the running App's world. Queries see every layer.
void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);

}  // namespace Physics2D
}  // namespace ng
