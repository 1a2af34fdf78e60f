// The battle HUD canvas.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/button.h"

namespace ng {

class MainCanvas : public Behaviour {
 public:
  NG_CLONEABLE(MainCanvas)

  Ref<Button> btnStore;  // child "Header/Status_Coins/AddCoins"

 protected:
  void Awake() override;
};

}  // namespace ng
