// Small helpers for widgets that a scene may leave unset: a missing widget
// is skipped, as there is nothing on screen to change.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ng::widgets {

inline void Show(SceneObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
inline void Show(const Ref<SceneObject>& o, bool shown) { Show(o.get(), shown); }
template <class C>
void Show(const Ref<C>& c, bool shown) {
  if (c) c->gameObject()->SetActive(shown);
}

// Whether the object shows on screen (it and its parents active).
inline bool Showing(const SceneObject* o) { return o && o->activeInHierarchy(); }
inline bool Showing(const Ref<SceneObject>& o) { return Showing(o.get()); }
template <class C>
bool Showing(const Ref<C>& c) {
  return c && c->gameObject()->activeInHierarchy();
}

inline void SetText(Text* t, std::string text) {
  if (t) t->text = std::move(text);
}
inline void SetText(const Ref<Text>& t, std::string text) { SetText(t.get(), std::move(text)); }
// The text widget of the child `path` of `o`, or nullptr.
inline Text* ChildText(const SceneObject* o, std::string_view path) {
  SceneObject* child = o ? o->Find(path) : nullptr;
  return child ? child->GetComponent<Text>() : nullptr;
}
// The text of the child `path` of `o`.
inline void SetChildText(const SceneObject* o, std::string_view path, std::string text) {
  SetText(ChildText(o, path), std::move(text));
}

// The parent of a widget's object (the HUD's coins and score groups).
template <class C>
SceneObject* ParentOf(const Ref<C>& c) {
  return c ? c->gameObject()->parent() : nullptr;
}

inline void SetAnchoredPosition(SceneObject* o, Vector2 position) {
  if (auto* rect = o ? dynamic_cast<RectTransform*>(o->transform()) : nullptr) rect->SetAnchoredPosition(position);
}

}  // namespace ng::widgets
