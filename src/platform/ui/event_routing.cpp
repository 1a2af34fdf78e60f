/*
 * Keeps the enabled event systems in order and passes routing and pointer queries to the newest
 * one still usable.
 */
#include "platform/ui/event_routing.h"

#include "platform/ui/event_system.h"
#include "platform/ui/ui_raycaster.h"

namespace ng {

void UiEventRouting::Enable(EventSystem* es) { enabled_.Add(es); }

void UiEventRouting::Disable(const EventSystem* es) { enabled_.Remove(es); }

EventSystem* UiEventRouting::current() const {
  const auto& list = enabled_.items();
  // Searches from the newest entry back, so an older system takes over while a newer one is gone
  // or inactive.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (EventSystem* es = it->get(); es && es->isActiveAndEnabled()) return es;
  return nullptr;
}

void UiEventRouting::Route() {
  if (EventSystem* es = current()) es->Process();
}

bool UiEventRouting::PointerOverWidget(Vector2 screen) const {
  return current() && UiRaycaster::Raycast(screen);
}

}  // namespace ng
