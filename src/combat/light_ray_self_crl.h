// The light link's arc: holds its two end points, burns the enemy at the
// end every 0.5 s and switches itself off once the target dies or leaves
// the reach.
#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class LightRaySelfCrl : public Behaviour {
 public:
  NG_CLONEABLE(LightRaySelfCrl)

  float powerDis = 0;                       // squared reach, from LightRay
  std::array<Ref<Transform>, 2> transforms;  // 0: start (the weapon), 1: end (the target)
  Ref<Transform> startPos, endPos;          // the arc's children "StartPos" and "EndPos"
  bool isStart = false;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  // Back to the arc's own end points, then off.
  void ResetAndSwitchOff();
};

}  // namespace ng
