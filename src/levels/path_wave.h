// What the two dance-wave senders share: their settings and the sending
// loop. A sender sends `count` copies of its template along its way points,
// `timeBetween` seconds apart, then removes itself unless it loops.
#pragma once

#include <vector>

#include "data/config_records.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/time/routine.h"

namespace ng {

class PathWave : public Behaviour {
 public:
  int count = 0;           // copies to send; -1 sends none
  float speed = 0;         // percent of the path per second
  float timeBetween = 0;   // seconds between two copies
  std::vector<Ref<SceneObject>> pathPoints;  // way points in flight order
  bool Loop = false;       // copies fly for ever; the sender object stays
  bool testMode = false;   // resend the whole wave 3 s after the last copy
  // Describe the template; the sender always turns path rotation off.
  bool rotationByPath = false;
  bool shooting = false;
  WavePathType wavePathType = WavePathType::One;

 protected:
  void Start() override;
  // The next copy of the template, taken from the pool or made new; null
  // when there is none to send.
  virtual SceneObject* TakeCopy() = 0;

 private:
  Routine SendWave();
};

}  // namespace ng
