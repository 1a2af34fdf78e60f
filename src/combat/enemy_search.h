// The nearest-enemy search of the homing shots and the light weapons: the
// live enemies sent in the battle, compared by squared distance in the x-y
// plane.
#pragma once

#include <functional>

#include "platform/core/math.h"

namespace ng {

class SceneObject;

// Squared distance in the x-y plane; depth plays no part in a battle.
inline float SqrDistanceXY(Vector3 a, Vector3 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

struct EnemySearch {
  float limit;                // squared distance an enemy must be nearer than
  bool onScreen = false;      // only enemies inside the screen's band |x| < 4.5
  bool skipSameSpot = false;  // an enemy right at the starting point does not count
};

struct NearestEnemy {
  SceneObject* enemy = nullptr;
  float sqrDistance = 0;
};

// Walks the battle's enemy list in order and hands every live enemy nearer
// than all before it to `nearer` (with its squared distance); returns the
// last one, that is the nearest, or none.
NearestEnemy FindNearestEnemy(Vector3 from, const EnemySearch& search,
                              const std::function<void(SceneObject*, float)>& nearer = {});

}  // namespace ng
