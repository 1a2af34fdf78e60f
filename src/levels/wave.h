// A dance wave: sends `count` copies of its enemy along its way points,
// `timeBetween` seconds apart, then removes itself unless it loops.
#pragma once

#include <vector>

#include "data/config_records.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/time/routine.h"

namespace ng {

class Wave : public Behaviour {
 public:
  NG_CLONEABLE(Wave)

  Ref<SceneObject> enemy;  // template carrying Enemy and FollowThePath
  int count = 0;           // enemies to send; -1 sends none
  float speed = 0;         // percent of the path per second
  float timeBetween = 0;   // seconds between two enemies
  std::vector<Ref<SceneObject>> pathPoints;  // way points in flight order
  bool Loop = false;       // enemies fly for ever; the wave object stays
  bool testMode = false;   // resend the whole wave 3 s after the last enemy
  // Describe the template; the sender always turns path rotation off.
  bool rotationByPath = false;
  bool shooting = false;
  WavePathType wavePathType = WavePathType::One;

 protected:
  void Start() override;

 private:
  Routine CreateEnemyWave();
};

}  // namespace ng
