/*
 * Computes the screen rectangle that clips an object. ClipRectOf walks from the object to the root
 * and narrows one rectangle by each active mask or scroll viewport that applies, and it stays
 * unset if none does.
 */
#include "platform/ui/mask.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/scroll_rect.h"

namespace ng {
namespace {
Rect ScreenRectOf(const Component& c) {
  const auto* rt = dynamic_cast<const RectTransform*>(c.transform());
  return rt ? RectTransformUtility::ScreenRect(*rt) : Rect{};
}

Rect Intersect(Rect a, Rect b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Clamped so that rects that do not meet give an empty size: x ranges 0..100 and 150..200 give
  // x0 = 150, x1 = 100 and width 0, not -50.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

Rect RectMask2D::clipRect() const { return ScreenRectOf(*this); }
Rect Mask::clipRect() const { return ScreenRectOf(*this); }

std::optional<Rect> ClipRectOf(const SceneObject& o) {
  std::optional<Rect> clip;
  // The first rect is taken whole; later ones can only shrink it.
  auto add = [&clip](Rect r) { clip = clip ? Intersect(*clip, r) : r; };
  for (const SceneObject* a = &o; a; a = a->parent()) {
    for (const auto& c : a->components()) {
      // Asked for every graphic under every parent each frame: the cached casts.
      Component* comp = c.get();
      if (const auto* m = ComponentCast<RectMask2D>(comp); m && m->isActiveAndEnabled()) {
        add(m->clipRect());
      } else if (const auto* m2 = ComponentCast<Mask>(comp); m2 && m2->isActiveAndEnabled()) {
        add(m2->clipRect());
      } else if (const auto* s = ComponentCast<ScrollRect>(comp); s && s->isActiveAndEnabled()) {
        // Only what lies under the viewport: a scroll bar beside it is not clipped.
        const RectTransform* vp = s->viewRect();
        // Tests the original object, not the ancestor the walk has reached.
        if (vp && o.IsChildOf(vp->gameObject())) add(s->clipRect());
      }
    }
  }
  return clip;
}

}  // namespace ng
