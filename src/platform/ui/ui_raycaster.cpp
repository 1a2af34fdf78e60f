/*
 * Both queries share one walk that runs backwards through the canvases and through each one's
 * graphics, so what is drawn last is met first. The visitor's return value decides whether the
 * walk goes on.
 */
#include "platform/ui/ui_raycaster.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/mask.h"

namespace ng {
namespace {
// Walks canvases and graphics from the top down; `visit` returns false to stop.
template <class F>
void WalkHits(Vector2 screen, F visit) {
  const std::vector<Canvas*> canvases = Canvas::RootCanvasesInDrawOrder();
  std::vector<Graphic*> graphics;
  for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
    const Camera* cam = (*c)->eventCamera();
    graphics.clear();
    (*c)->CollectGraphics(graphics);
    for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
      if (!(*g)->raycastTarget || !(*g)->ContainsScreenPoint(screen, cam)) continue;
      // The clip rect is compared with the raw screen point, without the camera; a graphic with no
      // clip rect is not cut.
      if (auto clip = ClipRectOf(*(*g)->gameObject()); clip && !clip->Contains(screen)) continue;
      if (!visit(RaycastResult{(*g)->gameObject(), *c, screen})) return;
    }
  }
}
}  // namespace

RaycastResult UiRaycaster::Raycast(Vector2 screen) {
  RaycastResult top;
  WalkHits(screen, [&top](RaycastResult r) {
    // Without a hit, `top` keeps its default value.
    top = r;
    return false;
  });
  return top;
}

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vector2 screen) {
  std::vector<RaycastResult> out;
  WalkHits(screen, [&out](RaycastResult r) {
    out.push_back(r);
    return true;
  });
  return out;
}

}  // namespace ng
