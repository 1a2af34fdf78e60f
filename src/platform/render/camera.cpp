/*
 * Finds the enabled cameras of the current App and converts points between world, viewport and
 * screen. Cameras enter and leave the App's list as they are enabled and disabled, and main() and
 * allCameras() read that list. Each conversion passes through camera space or the pixel rect,
 * which is worked out anew on every call, so a changed screen size or rect takes effect at once.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/render/screen.h"

namespace ng {
namespace {
// The current App's cameras; none outside an App.
const std::vector<Ref<Camera>>& Enabled() {
  // Static because the function returns a reference, which must outlive the call when there is no
  // App.
  static const std::vector<Ref<Camera>> none;
  App* app = App::current();
  return app ? app->cameras().items() : none;
}

// Keeps an empty pixel rect or a zero orthographicSize from putting infinities or NaN into the
// conversions.
float SafeDiv(float a, float b) { return b != 0 ? a / b : 0.0f; }
}  // namespace

void Camera::OnEnable() {
  if (App* app = App::current()) app->cameras().Add(this);
}

void Camera::OnDisable() {
  if (App* app = App::current()) app->cameras().Remove(this);
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (const Ref<Camera>& r : Enabled()) {
    Camera* c = r.get();
    // An entry may have lost its camera or be inactive, so both are checked here.
    if (!c || !c->isActiveAndEnabled()) continue;
    // A tagged camera wins wherever it stands in the list; `first` is only the fallback once the
    // loop ends.
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (const Ref<Camera>& r : Enabled())
    if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // Clipped to the screen, as the engine does with viewports that spill over.
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  // The edges are clamped, not the size: x -0.25 with width 1 gives edges 0 and 0.75, so three
  // quarters of the screen width. A rect wholly off the screen ends up with zero size.
  const float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f), y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width + 0.5f); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height + 0.5f); }

float Camera::aspect() const {
  Rect p = pixelRect();
  return SafeDiv(p.width, p.height);
}

// Uses position and rotation only, so the object's scale does not change the view.
Vector3 Camera::WorldToCamera(Vector3 world) const {
  const Transform* t = transform();
  return Quaternion::Inverse(t->rotation()) * (world - t->position());
}

Vector3 Camera::CameraToWorld(Vector3 local) const {
  const Transform* t = transform();
  return t->position() + t->rotation() * local;
}

// With orthographicSize 8 and aspect 2, halfW is 16, so a point 8 to the right of the axis lands
// at 8 / 32 + 0.5 = 0.75. ViewportToWorldPoint undoes this: 0.25 * 2 * 16 = 8.
Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 c = WorldToCamera(world);
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * aspect();
  return {SafeDiv(c.x, 2 * halfW) + 0.5f, SafeDiv(c.y, 2 * halfH) + 0.5f, c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * aspect();
  return CameraToWorld({(viewport.x - 0.5f) * 2 * halfW, (viewport.y - 0.5f) * 2 * halfH, viewport.z});
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Rect p = pixelRect();
  return {SafeDiv(screen.x - p.x, p.width), SafeDiv(screen.y - p.y, p.height), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Rect p = pixelRect();
  return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane}), transform()->forward()};
}

}  // namespace ng
