// A button: a click on it (press and release over it without dragging)
// calls the onClick listeners, unless it is not interactable.
#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace ng {

class Button : public Selectable, public IPointerClickHandler {
 public:
  NG_CLONEABLE(Button)

  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace ng
