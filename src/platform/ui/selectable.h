// The base of widgets a pointer can operate (button, toggle, slider, input
// field): the interactable switch, the press state and the tint it puts on
// its target graphic. A widget that is not interactable still receives (and
// so blocks) pointer hits; it just ignores them.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_events.h"

namespace ng {

class Graphic;

// Tints multiplied onto the target graphic per state.
struct ColorBlock {
  Color normalColor = Color::white();
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1;
};

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  // The graphic tinted by state; the object's own graphic when unset at Awake.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  SelectionState currentSelectionState() const;

  // Selects this widget (when interactable) and shows it pressed.
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect() override {}
  void OnDeselect() override {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace ng
