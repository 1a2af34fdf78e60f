// The light link of a weapon: a search routine that keeps an arc on the
// nearest enemy within reach.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/time/routine.h"

namespace ng {

class LightRay : public Behaviour {
 public:
  NG_CLONEABLE(LightRay)

  bool isShoot = false;        // set when the search has ended; the next shot restarts it
  Ref<SceneObject> lightRay;   // the arc, the weapon's child "LightRay"
  float powerDistance = 15;    // squared reach
  Ref<SceneObject> target;
  RoutineHandle gs;            // the running search

  // Stops the running search, if any, and starts a new one.
  void GetTheEnemyNearbyAndShoot();
  // Starts the arc on `target` if it is a live enemy and the arc is off.
  void RayShoot(SceneObject* target);

 protected:
  void OnEnable() override;

 private:
  Routine GetTheEnemyNearbyCor();
  // Nearest enemy in the band whose squared distance is below 30 and powerDistance.
  SceneObject* NearestInReach() const;
};

}  // namespace ng
