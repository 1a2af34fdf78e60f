// The link-chain weapon: how many of its links are on, by weapon level.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class LightLinkPower : public Behaviour {
 public:
  NG_CLONEABLE(LightLinkPower)

  std::vector<Ref<SceneObject>> links;  // each with a PlayerLightLink

  // Links before `count` on, the rest off.
  void UpdateLinkNum(int count);
  // First link's damage from the weapon; link count 1, 2, 3 at levels 1, 2, 5.
  void PowerUpdateByLevel();
};

}  // namespace ng
