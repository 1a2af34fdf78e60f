/*
 * Builds battle-scene widgets out of a parent, a name and a Layout. AddWidget creates the child
 * object and copies the Layout onto its RectTransform; AddText puts a label on such a child, while
 * AddImage decorates an object that already exists. AddButton combines all three and returns the
 * component for further wiring.
 */
#include "scenes/battle/widgets.h"

#include "frontend/sound_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace ng::scenes::battle {

SceneObject* AddWidget(SceneObject* parent, std::string name, const Layout& layout) {
  SceneObject* o = parent->CreateChild<RectTransform>(std::move(name));
  auto* rt = static_cast<RectTransform*>(o->transform());
  rt->SetAnchors(layout.anchorMin, layout.anchorMax);
  rt->SetPivot(layout.pivot);
  rt->SetSizeDelta(layout.size);
  rt->SetAnchoredPosition(layout.position);
  return o;
}

Text* AddText(SceneObject* parent, std::string name, std::string text, const Layout& layout, int fontSize) {
  SceneObject* o = AddWidget(parent, std::move(name), layout);
  auto* t = o->AddComponent<Text>();
  t->text = std::move(text);
  t->fontSize = fontSize;
  t->alignment = TextAnchor::MiddleCenter;
  t->color = Color::white();
  t->raycastTarget = false;
  return t;
}

Image* AddImage(SceneObject* widget, std::string sprite, Color color) {
  auto* image = widget->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->color = color;
  return image;
}

Button* AddButton(SceneObject* parent, std::string name, std::string label, const Layout& layout,
                  std::function<void()> onClick) {
  SceneObject* o = AddWidget(parent, std::move(name), layout);
  AddImage(o, "button", {0.2f, 0.45f, 0.9f, 1});
  auto* button = o->AddComponent<Button>();
  // Zero size with anchors at opposite corners makes the label fill the button, whatever its size.
  AddText(o, "Text", std::move(label), Stretch(), 36);
  button->onClick.AddListener([] { PlaySoundIfAny("uiBtn"); });
  // An empty std::function would throw when called, so it is not registered; such a button still
  // requests its click sound.
  if (onClick) button->onClick.AddListener(std::move(onClick));
  return button;
}

}  // namespace ng::scenes::battle
