/*
 * Finds the panel's two toggles in Start, labels them and listens for their changes, so that the
 * one switched on becomes the last of its siblings. OnEnable renews the labels on later showings,
 * since the stored language may have changed in between.
 */
#include "online/rank.h"

#include "data/stored_keys.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace ng {
namespace {

Toggle* FindToggle(const SceneObject* panel, const char* path) {
  const SceneObject* o = panel->Find(path);
  return o ? o->GetComponent<Toggle>() : nullptr;
}

void Label(const Toggle* toggle, const char* text) {
  const SceneObject* label = toggle ? toggle->gameObject()->Find("Text") : nullptr;
  if (Text* t = label ? label->GetComponent<Text>() : nullptr) t->text = text;
}

}  // namespace

void Rank::Start() {
  toggle_C = FindToggle(gameObject(), "PopupPanel/ToggleGroup/Toggle_Common");
  toggle_E = FindToggle(gameObject(), "PopupPanel/ToggleGroup/Toggle_Endless");
  LanguageInit();
  hasStart = true;
  // The listener tests both references on each call, so it does nothing once either has become
  // null.
  const Ref<Rank> self(this);
  for (Toggle* toggle : {toggle_C.get(), toggle_E.get()}) {
    if (!toggle) continue;
    const Ref<SceneObject> object(toggle->gameObject());
    toggle->onValueChanged.AddListener([self, object](bool isOn) {
      if (self && object) self->OnClick(object.get(), isOn);
    });
  }
}

void Rank::OnEnable() {
  // Before Start has run the toggles are not yet looked up, and Start does the first labelling
  // itself.
  if (hasStart) LanguageInit();
}

void Rank::LanguageInit() {
  const std::string language = StoredKeys::Language();
  if (language == StoredKeys::kChinese) {
    Label(toggle_C.get(), "闯关");
    Label(toggle_E.get(), "无尽");
  } else if (language == StoredKeys::kEnglish) {
    Label(toggle_C.get(), "Mode.L");
    Label(toggle_E.get(), "Mode.E");
  }
}

void Rank::OnClick(SceneObject* toggle, bool isOn) {
  if (isOn && toggle) toggle->transform()->SetAsLastSibling();
}

}  // namespace ng
