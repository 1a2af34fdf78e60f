// On/off switches and the groups that make them exclusive. A click flips a
// toggle; in a ToggleGroup, turning one on turns the others off, and unless
// the group allows switching off, the one that is on stays on when clicked.
// The check mark graphic is shown only when on. Toggles join their group
// while they are active and enabled.
#pragma once

#include <vector>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace ng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  NG_CLONEABLE(Toggle)

  // The check mark.
  Ref<Graphic> graphic;
  // Called with the resulting value after a change is asked for (not for
  // *WithoutNotify); the one a group keeps on hears true again.
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }

  ToggleGroup* group() const { return group_.get(); }
  // Leaves the old group and joins `group` (nullptr: none).
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

// Keeps at most one of its toggles on, and exactly one unless allowSwitchOff.
class ToggleGroup final : public Behaviour {
 public:
  NG_CLONEABLE(ToggleGroup)

  ToggleGroup() = default;
  // Membership is rebuilt by the copied toggles as they are enabled.
  ToggleGroup(const ToggleGroup& o) : Behaviour(o), allowSwitchOff(o.allowSwitchOff) {}

  bool allowSwitchOff = false;

  // Turns every member but `on` off (notifying their listeners when `notify`).
  void NotifyToggleOn(Toggle* on, bool notify = true);
  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  bool AnyTogglesOn() const;
  // Members that are on, in joining order.
  std::vector<Toggle*> ActiveToggles() const;
  // Turns every member off, even when switching off is not allowed.
  void SetAllTogglesOff(bool notify = true);
  // Without allowSwitchOff, turns the first member on when none is; keeps
  // only the first of several that are on.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace ng
