#include "hangar/obj_on_scroll_clip.h"

#include <algorithm>

#include "flow/ui_canvas.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace ng {
namespace {

// Far beyond any view: an area this wide clips nothing.
constexpr float kOpenArea = 1e6f;

}  // namespace

void ObjOnScrollClip::Start() { Clip(); }

void ObjOnScrollClip::Clip() {
  UICanvas* hangar = UICanvas::Instance();
  if (!m_rectTrans && hangar) m_rectTrans = hangar->ScrollView;
  if (!m_canvas && hangar) m_canvas = hangar->gameObject();
  auto* view = m_rectTrans ? dynamic_cast<RectTransform*>(m_rectTrans->transform()) : nullptr;
  if (!view) return;
  m_canvasScale = m_canvas ? m_canvas->transform()->localScale().x : 1;
  m_halfWidth = view->rect().width * m_canvasScale / 2;
  m_halfHeight = view->rect().height * m_canvasScale / 2;
  // The corners, not centre and size: a scroll view off its centre pivot still clips where it shows.
  Vector3 corners[4];
  view->GetWorldCorners(corners);
  Vector3 lo = corners[0], hi = corners[0];
  for (const Vector3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), 0};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), 0};
  }
  SetArea(lo.x, lo.y, hi.x, hi.y);
}

void ObjOnScrollClip::Unclip() { SetArea(-kOpenArea, -kOpenArea, kOpenArea, kOpenArea); }

void ObjOnScrollClip::SetArea(float minX, float minY, float maxX, float maxY) {
  for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true))
    r->material().SetVector("_Area", {minX, minY, maxX, maxY});
}

}  // namespace ng
