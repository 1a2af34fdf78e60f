// The coin a destroyed enemy drops; the craft collects it by touching it.
#pragma once

#include "platform/core/component.h"

namespace ng {

class Coin : public Behaviour {
 public:
  NG_CLONEABLE(Coin)

  // Belongs to the object pool: deactivated instead of destroyed. The pool
  // clears it on the template once it holds 100 objects.
  bool isPooled = false;

  // Touching the "Player" pays one coin while a gate is fought; the coin goes
  // back to the pool either way.
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace ng
