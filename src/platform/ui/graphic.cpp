/*
 * Supplies a graphic's final colour, its canvas and its hit test.
 */
#include "platform/ui/graphic.h"

#include "platform/core/component_cast.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ng {

Color Graphic::drawColor() const {
  // Alpha multiplies too: 0.5 tinted by 0.5 draws at 0.25.
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

Canvas* Graphic::canvas() const {
  // Starts at the graphic's own object and passes over disabled canvases.
  for (const SceneObject* o = gameObject(); o; o = o->parent())
    if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

bool Graphic::ContainsScreenPoint(Vector2 screen, const Camera* eventCamera) const {
  const RectTransform* rt = rectTransform();
  // An object with a plain Transform has no rect, so no point hits it.
  return rt && RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, eventCamera);
}

}  // namespace ng
