// A pickup that raises the craft's gun power or switches its shooting mode.
#pragma once

#include "platform/core/component.h"

namespace ng {

enum class BonusType : int { levelup = 0, short_Lazer = 1, rocket = 2, swirling = 3, ray = 4 };

class Bonus : public Behaviour {
 public:
  NG_CLONEABLE(Bonus)

  BonusType bonusType = BonusType::levelup;

  // Touching the "Player" applies the bonus to the craft's guns, plays its
  // sound ("ray" for the ray, "powerUp" for the rest) and removes the bonus,
  // also when the guns are already at full power.
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace ng
