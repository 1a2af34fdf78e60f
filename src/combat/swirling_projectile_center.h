// Centre of a swirl shot: spins its two projectiles round itself on a
// widening circle while flying up, and goes once both are gone.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class SwirlingProjectileCenter : public Behaviour {
 public:
  NG_CLONEABLE(SwirlingProjectileCenter)

  float speed = 0;               // units per second along the world's up axis
  float basicRotationSpeed = 0;  // times the craft guns' power
  float basicMaxRadius = 0;      // times the craft guns' power
  float expansionSpeed = 0;      // radius growth per second
  float rotationSpeed = 0;
  float maxRadius = 0;
  float radius = 0;
  Ref<SceneObject> firstProjectile, secondProjectile;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace ng
