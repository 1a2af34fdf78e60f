/*
 * Passes a click on to the listeners only while enabled and interactable.
 */
#include "platform/ui/button.h"

namespace ng {

void Button::OnPointerClick(PointerEventData& /*e*/) {
  if (!isActiveAndEnabled() || !interactable()) return;
  onClick.Invoke();
}

}  // namespace ng
