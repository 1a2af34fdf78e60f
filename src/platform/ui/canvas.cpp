/*
 * Fits root canvases to the screen or to their camera's view, and supplies the sorted canvases and
 * their graphics. Enabling a canvas adds it to the App's list and fits it, and LateUpdate fits it
 * again to follow changes in screen, camera or parent. Fit takes its scale from an enabled
 * CanvasScaler on the same object, else from the canvas's own factor. World-space and nested
 * canvases keep the rectangle they have.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app.h"
#include "platform/core/component_cast.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace ng {
namespace {
// The current App's canvases; none outside an App.
const std::vector<Ref<Canvas>>& Enabled() {
  // Static because the function returns a reference, which must stay valid when there is no App.
  static const std::vector<Ref<Canvas>> none;
  App* app = App::current();
  return app ? app->canvases().items() : none;
}

// A disabled camera is treated like a missing one, so callers need only a null check.
Camera* Live(const Ref<Camera>& c) { return c && c->isActiveAndEnabled() ? c.get() : nullptr; }

// Depth-first, parents before children; a disabled nested canvas hides its subtree.
void Collect(const SceneObject& o, bool isRoot, std::vector<Graphic*>& out) {
  if (!o.activeInHierarchy()) return;
  if (!isRoot)
    if (const Canvas* c = o.GetComponent<Canvas>(); c && !c->enabled()) return;
  // A disabled graphic is left out, but the walk still goes on to its children.
  if (Graphic* g = o.GetComponent<Graphic>(); g && g->isActiveAndEnabled()) out.push_back(g);
  for (int i = 0; i < o.childCount(); ++i) Collect(*o.GetChild(i), false, out);
}
}  // namespace

void Canvas::Awake() {
  if (!rectTransform()) Log::Error("Canvas on '" + name() + "' needs a RectTransform (create it with CreateObject<RectTransform>)");
}

void Canvas::OnEnable() {
  if (App* app = App::current()) app->canvases().Add(this);
  Fit();
}

void Canvas::OnDisable() {
  if (App* app = App::current()) app->canvases().Remove(this);
}

void Canvas::LateUpdate() { Fit(); }

void Canvas::SetScaleFactor(float factor) {
  // Zero, negative and NaN factors all fail the comparison and become 1.
  ownScaleFactor_ = factor > 0 ? factor : 1;
  Fit();
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

bool Canvas::isRootCanvas() const {
  // The search starts at the parent and ignores disabled canvases, so a canvas under a disabled
  // one can count as root.
  for (const SceneObject* o = gameObject()->parent(); o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // The loop does not stop at the first hit, so the outermost enabled canvas wins; with none
  // above, the result is this canvas.
  const Canvas* root = this;
  for (const SceneObject* o = gameObject()->parent(); o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return const_cast<Canvas*>(root);
}

Camera* Canvas::eventCamera() const {
  switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay:
      return nullptr;
    case RenderMode::ScreenSpaceCamera:
      // Null when the camera is not live; Fit then uses the whole screen, and the draw order
      // treats the canvas as an overlay.
      return Live(worldCamera);
    case RenderMode::WorldSpace:
      break;
  }
  Camera* c = Live(worldCamera);
  return c ? c : Camera::main();
}

void Canvas::Fit() {
  if (!isActiveAndEnabled() || renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? Live(worldCamera) : nullptr;
  const Rect pixels = cam ? cam->pixelRect()
                          : Rect(0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  float s = scaler && scaler->enabled() ? scaler->ScaleFactorFor(pixels.size()) : ownScaleFactor_;
  // The size is divided by s below, and a scaler in ConstantPixelSize mode returns its factor
  // unchecked. Written this way the test also catches NaN.
  if (!(s > 0)) s = 1;
  scaleFactor_ = s;

  // With both anchors on one point the size delta is the full size, whatever the parent's size. A
  // 1920x1080 screen at s = 1.5 gives a 1280x720 rectangle.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(pixels.size() / s);

  Vector3 position{pixels.center().x, pixels.center().y, 0};
  Quaternion rotation;
  float worldScale = s;
  if (cam) {
    const Transform* ct = cam->transform();
    rotation = ct->rotation();
    position = ct->position() + ct->forward() * planeDistance;
    // An orthographic view is 2 * orthographicSize units high. With size 5, height 1080 and s =
    // 1.5 the scale is 10 * 1.5 / 1080, about 0.0139, so the 720-unit rectangle spans 10 world
    // units and fills the view.
    worldScale = pixels.height > 0 ? 2 * cam->orthographicSize * s / pixels.height : 1;
  }
  rt->SetPosition(position);
  rt->SetRotation(rotation);
  const Vector3 ps = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
  // Dividing by the parent's scale cancels it, leaving worldScale in world space; an axis the
  // parent has flattened to 0 gets 0 instead of infinity.
  auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  rt->SetLocalScale({div(worldScale, ps.x), div(worldScale, ps.y), div(worldScale, ps.z)});
}

void Canvas::FitAll() {
  for (Canvas* c : RootCanvasesInDrawOrder()) c->Fit();
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& r : Enabled())
    if (Canvas* c = r.get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    const bool ao = a->renderMode == RenderMode::ScreenSpaceOverlay || !a->eventCamera();
    const bool bo = b->renderMode == RenderMode::ScreenSpaceOverlay || !b->eventCamera();
    // Canvases with a camera come first and those without come last, whatever their sortingOrder,
    // which decides only within each group. Equal orders keep their place in the App's list
    // because the sort is stable.
    if (ao != bo) return !ao;
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const { Collect(*gameObject(), true, out); }

float CanvasScaler::ScaleFactorFor(Vector2 size) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Guards the divisions and logarithms below against empty sizes.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || size.x <= 0 || size.y <= 0) return 1;
  const float rw = size.x / referenceResolution.x;
  const float rh = size.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      // For a 1600x900 screen and an 800x600 reference the ratios are 2 and 1.5. Expand takes 1.5,
      // so the canvas is at least the reference size on both axes; Shrink takes 2, giving 800x450.
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5 give
  // 1, where a plain average would give 1.25.
  return std::exp2(mathf::Lerp(std::log2(rw), std::log2(rh), matchWidthOrHeight));
}

void CanvasScaler::OnEnable() {
  // Refits at once, so the new scale does not wait for the canvas's next LateUpdate.
  if (Canvas* c = GetComponent<Canvas>()) c->Fit();
}

void CanvasScaler::OnDisable() {
  if (Canvas* c = GetComponent<Canvas>()) c->Fit();
}

}  // namespace ng
