// Small builders for the battle scene's widget trees: rect-transform objects
// laid out by anchors, labels, images and buttons bound to an action.
#pragma once

#include <functional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace ng {
class Button;
class Image;
class Text;
}  // namespace ng

namespace ng::scenes::battle {

// Where a widget sits in its parent's rect: anchors, pivot, anchored
// position and size (parent units).
struct Layout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 position{0, 0};
  Vector2 size{100, 100};
  Vector2 pivot{0.5f, 0.5f};
};

inline Layout At(Vector2 position, Vector2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, position, size, {0.5f, 0.5f}}; }
// Anchored at the top-left corner of the parent, pivot at its own top-left.
inline Layout TopLeft(Vector2 position, Vector2 size) { return {{0, 1}, {0, 1}, position, size, {0, 1}}; }
inline Layout Stretch() { return {{0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f}}; }

// A child with a RectTransform placed by `layout`.
SceneObject* AddWidget(SceneObject* parent, std::string name, const Layout& layout);
// A text widget as its own child object.
Text* AddText(SceneObject* parent, std::string name, std::string text, const Layout& layout, int fontSize = 40);
// An image on `widget` itself (a plain rect when `sprite` is empty).
Image* AddImage(SceneObject* widget, std::string sprite, Color color = Color::white());
// The gold of coin icons (the coin art is near white so coins can be tinted).
constexpr Color kCoinGold{1, 0.85f, 0.2f, 1};
// A button with a background image and a "Text" child showing `label`.
Button* AddButton(SceneObject* parent, std::string name, std::string label, const Layout& layout,
                  std::function<void()> onClick = {});

}  // namespace ng::scenes::battle
