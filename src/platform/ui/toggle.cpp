/*
 * Keeps a switch's value, its check mark and its group in step. Each change of value goes through
 * Toggle::Set, which stores it, lets the group switch the other members off, redraws the mark and
 * only then calls the toggle's own listeners. Toggle and group call each other: NotifyToggleOn
 * switches members off through the same Set, whose early return on an unchanged value ends the
 * recursion.
 */
#include "platform/ui/toggle.h"

#include <algorithm>

#include "platform/ui/graphic.h"

namespace ng {

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    // Joins before notifying: a member told to go off asks AnyTogglesOn, which must find this
    // toggle in the list, or that member would turn itself back on.
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this, true);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  // group_ is kept, so enabling the toggle again rejoins the same group, at the end of its order.
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (group && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    if (isOn_) group->NotifyToggleOn(this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the group is asked, so a toggle going off no longer counts itself in
  // AnyTogglesOn.
  isOn_ = on;
  ToggleGroup* g = group_.get();
  // In a group that must keep one on, the only one on stays on; its
  // listeners still hear the (unchanged) value, as in the original engine.
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled() &&
      (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff))) {
    isOn_ = true;
    g->NotifyToggleOn(this, notify);
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*e*/) {
  if (!isActiveAndEnabled() || !interactable()) return;
  SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) {
    Color t = g->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    g->SetTint(t);
  }
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (const Ref<Toggle>& r : toggles_)
    if (r == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Copies: listeners may change the membership.
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& r : members) {
    Toggle* t = r.get();
    if (!t || t == on) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const Ref<Toggle>& r : toggles_)
    if (r && r->isOn()) out.push_back(r.get());
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Switching off is allowed for the duration, so the last one goes off too.
  const bool keep = allowSwitchOff;
  // Without this, Set would turn the last member back on.
  allowSwitchOff = true;
  const std::vector<Ref<Toggle>> members = toggles_;
  for (const Ref<Toggle>& r : members)
    if (Toggle* t = r.get()) {
      if (notify)
        t->SetIsOn(false);
      else
        t->SetIsOnWithoutNotify(false);
    }
  allowSwitchOff = keep;
}

void ToggleGroup::EnsureValidState() {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
  const std::vector<Toggle*> on = ActiveToggles();
  // With several on, the earliest to join wins.
  if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

}  // namespace ng
