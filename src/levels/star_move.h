// A falling star: its rigid body carries it along its own down direction.
#pragma once

#include "platform/core/component.h"
#include "platform/physics/rigidbody_2d.h"

namespace ng {

class StarMove : public Behaviour {
 public:
  NG_CLONEABLE(StarMove)

  Ref<Rigidbody2D> rb;  // the body that carries the star, fetched when created

 protected:
  void Awake() override;
  // Velocity along the local down in world space, 2.7 to 5.1 units per second.
  void Start() override;
};

}  // namespace ng
