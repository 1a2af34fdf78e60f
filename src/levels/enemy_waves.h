// One dance-wave slot of a gate: partly set in the scene, partly written by
// the level controller from the gate's dance configuration.
#pragma once

#include "data/config_records.h"
#include "platform/core/scene_object.h"

namespace ng {

struct EnemyWaves {
  float timeToStart = 0;  // seconds from the start of the dance schedule
  WavePathType wavePathType = WavePathType::One;
  Ref<SceneObject> wave;  // dance-wave template carrying a Wave
};

}  // namespace ng
