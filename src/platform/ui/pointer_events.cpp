/*
 * Finds the cameras behind an event's raycasts and decides which components may receive events.
 */
#include "platform/ui/pointer_events.h"

#include "platform/ui/canvas.h"

namespace ng {

Camera* PointerEventData::pressEventCamera() const {
  const Canvas* c = pointerPressRaycast.canvas.get();
  return c ? c->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
  const Canvas* c = pointerCurrentRaycast.canvas.get();
  return c ? c->eventCamera() : nullptr;
}

namespace ui_events {
// A component that is not a Behaviour has no enabled state, so an active object is enough.
bool CanReceive(const Component* c) {
  if (!c->gameObject()->activeInHierarchy()) return false;
  const auto* b = dynamic_cast<const Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}
}  // namespace ui_events

}  // namespace ng
