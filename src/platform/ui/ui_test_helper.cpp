/*
 * Drives widgets by injecting pointer input at a widget's centre and reading the event system's
 * delivery counters afterwards. Prepare looks up the widget and event system, InFrame supplies a
 * frame to act in, and the result is judged in that same frame.
 */
#include "platform/ui/ui_test_helper.h"

#include <functional>
#include <string>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/selectable.h"

namespace ng {
namespace {
constexpr float kFrame = 1.0f / 60.0f;

// Runs `action` inside a frame: now when already in one, else in a
// pre-update hook of one stepped frame (after the UI events step).
void InFrame(const std::function<void()>& action) {
  // Needs a current App; Prepare has checked that for both callers.
  App* app = App::current();
  if (app->inFrame()) {
    action();
    return;
  }
  const int id = app->AddHook(FramePhase::PreUpdate, action);
  app->Step(kFrame);
  app->RemoveHook(id);
}

// References rather than raw pointers, because the input may destroy the widget or the event
// system before the result is judged.
struct Target {
  Ref<SceneObject> object;
  Vector2 center;
  Ref<EventSystem> events;
};

std::optional<Target> Prepare(std::string_view what, std::string_view path) {
  if (!App::current()) {
    Log::Error(std::string(what) + ": no App is running");
    return std::nullopt;
  }
  EventSystem* es = EventSystem::current();
  if (!es) {
    Log::Warning(std::string(what) + ": no event system");
    return std::nullopt;
  }
  const std::optional<Vector2> c = WidgetScreenCenter(path);
  if (!c) {
    Log::Warning(std::string(what) + ": no active widget '" + std::string(path) + "'");
    return std::nullopt;
  }
  return Target{FindObject(path), *c, es};
}

bool Within(const Ref<SceneObject>& hit, const Ref<SceneObject>& widget) {
  return hit && widget && hit->IsChildOf(widget.get());
}
}  // namespace

std::optional<Vector2> WidgetScreenCenter(std::string_view path) {
  SceneObject* o = FindObject(path);
  const auto* rt = o ? dynamic_cast<const RectTransform*>(o->transform()) : nullptr;
  if (!rt) return std::nullopt;
  // Fits the canvases first, so the rect is measured on an up-to-date layout.
  Canvas::FitAll();
  return RectTransformUtility::ScreenRect(*rt).center();
}

bool PressWidget(std::string_view path) {
  const std::optional<Target> t = Prepare("PressWidget", path);
  if (!t) return false;
  bool clicked = false;
  InFrame([&] {
    EventSystem* es = t->events.get();
    if (!es) return;
    const int before = es->deliveries().clicks;
    es->InjectPointerDown(t->center);
    es->InjectPointerUp(t->center);
    es->Process();
    // The click may have destroyed the event system, so the reference is tested before `es` is
    // read again. An unchanged count means no handler took the click.
    if (!t->events || es->deliveries().clicks == before) return;
    const EventDeliveries& d = es->deliveries();
    const Selectable* s = d.lastClickReceiver ? d.lastClickReceiver->GetComponent<Selectable>() : nullptr;
    clicked = Within(d.lastClickHit, t->object) && (!s || s->interactable());
  });
  return clicked;
}

bool DragWidget(std::string_view path, Vector2 delta, int steps) {
  const std::optional<Target> t = Prepare("DragWidget", path);
  if (!t) return false;
  // At least one move is sent, even for zero or negative `steps`.
  steps = std::max(steps, 1);
  const int before = t->events->deliveries().dragsBegun;
  bool began = false;
  auto send = [&](auto inject) {
    InFrame([&] {
      if (EventSystem* es = t->events.get()) {
        inject(*es);
        es->Process();
        const EventDeliveries& d = es->deliveries();
        // Once true it stays true, whatever later steps report.
        began = began || (d.dragsBegun > before && Within(d.lastDragHit, t->object));
      }
    });
  };
  send([&](EventSystem& es) { es.InjectPointerDown(t->center); });
  // Each position is measured from the starting centre, so rounding does not build up: a delta of
  // 80 in 4 steps gives offsets 20, 40, 60 and 80.
  for (int i = 1; i <= steps; ++i)
    send([&](EventSystem& es) { es.InjectPointerMove(t->center + delta * (static_cast<float>(i) / steps)); });
  send([&](EventSystem& es) { es.InjectPointerUp(t->center + delta); });
  return began;
}

}  // namespace ng
