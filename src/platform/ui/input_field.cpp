/*
 * Edits a line of text and mirrors it to the label and placeholder. Setting, cutting and restoring
 * text go through Replace, typing and erasing change the text directly, and both finish in
 * Changed. Focus brackets an edit: activation saves the text for Cancel, and deactivation reports
 * it.
 */
#include "platform/ui/input_field.h"

#include "platform/core/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace ng {

void InputField::OnEnable() {
  Selectable::OnEnable();
  // Syncs the label and placeholder without reporting a change.
  Changed(false);
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::SetCharacterLimit(int limit) {
  characterLimit_ = limit > 0 ? limit : 0;
  Replace(text_, true);
}

void InputField::Replace(std::string_view text, bool notify) {
  std::string clean = utf8::Sanitize(text);
  if (characterLimit_ > 0) clean = std::string(utf8::Prefix(clean, static_cast<size_t>(characterLimit_)));
  // Compared after cleaning and cutting, so an edit with no effect reports nothing.
  if (clean == text_) return;
  text_ = std::move(clean);
  Changed(notify);
}

void InputField::Changed(bool notify) {
  if (Text* t = textComponent.get()) t->text = text_;
  if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (focused_ || !isActiveAndEnabled() || !interactable()) return;
  focused_ = true;
  original_ = text_;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the callback, so ending the edit again from there does nothing.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::InsertText(std::string_view utf8text) {
  if (!Editable()) return;
  std::string add = utf8::Sanitize(utf8text);
  if (characterLimit_ > 0) {
    const size_t have = utf8::Length(text_);
    const size_t limit = static_cast<size_t>(characterLimit_);
    // With a limit of 5 and 3 present, 2 more fit; the test keeps the unsigned subtraction from
    // wrapping.
    const size_t room = have < limit ? limit - have : 0;
    add = std::string(utf8::Prefix(add, room));
  }
  if (add.empty()) return;
  text_ += add;
  Changed(true);
}

void InputField::Backspace() {
  if (!Editable() || !utf8::PopBack(text_)) return;
  Changed(true);
}

void InputField::Cancel() {
  if (!focused_) return;
  Replace(original_, true);
  DeactivateInputField();
}

// After Return the field is still selected, so this click is what gives it focus again.
void InputField::OnPointerClick(PointerEventData& /*e*/) { ActivateInputField(); }

void InputField::OnSelect() { ActivateInputField(); }

void InputField::OnDeselect() { DeactivateInputField(); }

}  // namespace ng
