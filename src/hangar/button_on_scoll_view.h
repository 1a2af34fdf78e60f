// Lets a drag that starts on a panel button scroll the weapon panel.
#pragma once

#include "platform/core/component.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/scroll_rect.h"

namespace ng {

class ButtonOnScollView : public Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  NG_CLONEABLE(ButtonOnScollView)

  Ref<ScrollRect> scrollRect;  // three parents up

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void Start() override;
};

}  // namespace ng
