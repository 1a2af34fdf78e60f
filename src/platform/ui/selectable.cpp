/*
 * Tracks whether a widget is interactable and pressed, and shows the resulting state as a tint on
 * its target graphic. Each handler that changes a flag calls UpdateTint afterwards, which derives
 * the colour from currentSelectionState and does nothing without a graphic.
 */
#include "platform/ui/selectable.h"

#include "platform/core/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"

namespace ng {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  UpdateTint();
}

void Selectable::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  // Forgetting the press here means that turning the widget back on shows it as normal until it is
  // pressed again.
  if (!interactable_) pressed_ = false;
  UpdateTint();
}

SelectionState Selectable::currentSelectionState() const {
  // Disabled outranks a press, so a pointer down on a widget that is not interactable leaves its
  // tint alone.
  if (!interactable_) return SelectionState::Disabled;
  return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*e*/) {
  if (interactable())
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
  pressed_ = true;
  UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData& /*e*/) {
  pressed_ = false;
  UpdateTint();
}

void Selectable::UpdateTint() {
  Graphic* g = targetGraphic.get();
  if (!g) return;
  Color c = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Pressed:
      c = colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = colors.disabledColor;
      break;
    case SelectionState::Normal:
      break;
  }
  g->SetTint(c * colors.colorMultiplier);
}

}  // namespace ng
