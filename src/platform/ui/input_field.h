// A single-line text box. Pressing it selects it and gives it focus; while
// focused it takes typed UTF-8 text (the backend's text input, so Chinese
// typed through an input method arrives whole) and backspace, which erases
// one code point. Return ends the edit, Escape ends it restoring the text it
// had on focus; losing the selection ends it too. Each end reports onEndEdit.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace ng {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
 public:
  NG_CLONEABLE(InputField)

  // Mirrors the text; the backend draws it.
  Ref<Text> textComponent;
  // Shown only while the text is empty.
  Ref<Graphic> placeholder;
  // Called with the text after every change (not for SetTextWithoutNotify).
  UIEvent<const std::string&> onValueChanged;
  // Called with the text when an edit ends.
  UIEvent<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the text (cleaned and cut to the character limit).
  void SetText(std::string_view text) { Replace(text, true); }
  void SetTextWithoutNotify(std::string_view text) { Replace(text, false); }
  // Code points allowed, 0 for no limit; lowering it cuts the text.
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  // Ends the edit: onEndEdit runs if the field was focused.
  void DeactivateInputField();

  // Typed text, appended while focused and interactable: control characters
  // and invalid bytes are dropped, and what passes the character limit.
  void InsertText(std::string_view utf8);
  // Erases the last code point while focused and interactable.
  void Backspace();
  // Return: ends the edit.
  void Submit() { DeactivateInputField(); }
  // Escape: restores the text from when focus began, then ends the edit.
  void Cancel();

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Replace(std::string_view text, bool notify);
  void Changed(bool notify);
  bool Editable() const { return focused_ && interactable() && isActiveAndEnabled(); }

  std::string text_;
  std::string original_;
  int characterLimit_ = 0;
  bool focused_ = false;
};

}  // namespace ng
