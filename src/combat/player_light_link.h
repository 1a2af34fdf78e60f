// One link of a link-chain weapon: every 0.2 s it picks the nearest enemy
// within reach of its start point, points its line effect at it and, as the
// chain's first link, hits it.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/time/routine.h"

namespace ng {

struct LightLinkVfx {
  Ref<SceneObject> startPoint, endPoint;
};

class PlayerLightLink : public Behaviour {
 public:
  NG_CLONEABLE(PlayerLightLink)

  LightLinkVfx lightLinkVfx;
  Ref<SceneObject> endTarget;
  float powerDistance = 17;  // squared reach
  float frequency = 3;       // not read
  int damage = 3;            // the parent weapon's damage once a hit lands
  bool hasStart = false;
  float shootTimer = 0;

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  Routine GetTheEnemyNearbyCor();
  // Nearest enemy in the band from `from`; endTarget when within reach.
  void SearchNearest(Vector3 from);
  // Points the child "Content"'s line effect at `end`.
  void PointLineAt(SceneObject* end);
  bool IsFirstLink() const;
};

}  // namespace ng
