// The ray: burns every enemy in its trigger area, with beam layers that
// grow with the shooter's power.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

struct RayVfx {
  Ref<SceneObject> stage2, stage3, stage4;  // extra beam layers
};

class PlayerRay : public Behaviour {
 public:
  NG_CLONEABLE(PlayerRay)

  float frequency = 0;  // seconds between hits on one enemy
  int damage = 0;       // per hit, times the shooter's power
  RayVfx rayVfx;

  // Shows the beam layers for the current power.
  void UpdateVfx();

  void OnTriggerStay2D(Collider2D& other) override;

 protected:
  void OnEnable() override;

 private:
  // The craft's own ray (named "...Player...") or a mounted weapon's.
  bool IsCraftRay() const;
};

}  // namespace ng
