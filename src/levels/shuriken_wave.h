// A ring of spinning blades flown along a path: the dance-wave sender for
// projectile objects instead of enemies.
#pragma once

#include <vector>

#include "data/config_records.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/time/routine.h"

namespace ng {

class ShurikenWave : public Behaviour {
 public:
  NG_CLONEABLE(ShurikenWave)

  Ref<SceneObject> suriken;  // projectile template carrying FollowThePath
  int count = 0;
  float speed = 0;           // percent of the path per second
  float timeBetween = 0;     // seconds
  std::vector<Ref<SceneObject>> pathPoints;
  bool Loop = false;
  bool testMode = false;
  bool rotationByPath = false;
  bool shooting = false;
  WavePathType wavePathType = WavePathType::One;

 protected:
  void Start() override;

 private:
  Routine CreateSurikenWave();
};

}  // namespace ng
