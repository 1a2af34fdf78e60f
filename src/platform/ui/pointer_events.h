// Pointer events for widgets: the data each handler gets, the handler
// interfaces a component implements to receive them, and the helpers that
// deliver an event to an object's handlers or to the nearest object up the
// parent chain that has one.
//
//   class Card : public Behaviour, public IPointerClickHandler {
//     void OnPointerClick(PointerEventData& e) override { ... }
//   };
#pragma once

#include <vector>

#include "platform/core/scene_object.h"
#include "platform/render/camera.h"

namespace ng {

class Canvas;

// The topmost raycast target under a screen point.
struct RaycastResult {
  Ref<SceneObject> gameObject;  // the object of the Graphic hit
  Ref<Canvas> canvas;           // its root canvas
  Vector2 screenPosition;       // pixels, bottom-left origin
  explicit operator bool() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, bottom-left origin
  Vector2 delta;          // since the previous pointer event
  Vector2 pressPosition;  // where the press began
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object that took the press (a down handler, else a click handler).
  Ref<SceneObject> pointerPress;
  // The object hit by the press, whether or not it handles anything.
  Ref<SceneObject> rawPointerPress;
  // The object that takes drag events (nearest drag handler up the chain).
  Ref<SceneObject> pointerDrag;
  bool eligibleForClick = false;
  bool dragging = false;
  // A potential-drag handler may turn this off to drag from the first move.
  bool useDragThreshold = true;

  // Camera of the canvas hit by the press or under the pointer now;
  // nullptr for screen-overlay canvases.
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Sent at the press to the object that would be dragged.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};
// Sent on release of a drag to the object under the pointer (up the chain).
class IDropHandler {
 public:
  virtual ~IDropHandler() = default;
  virtual void OnDrop(PointerEventData& e) = 0;
};
// Selection moves to a pressed interactable widget; the input field takes
// focus when selected and ends editing when deselected.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

namespace ui_events {

// Whether `c` may receive events: behaviours must be active and enabled.
bool CanReceive(const Component* c);

// The nearest object from `o` up the parent chain with a handler of type I.
template <class I>
SceneObject* GetEventHandler(SceneObject* o) {
  for (; o; o = o->parent())
    for (const auto& c : o->components())
      if (dynamic_cast<I*>(c.get()) && CanReceive(c.get())) return o;
  return nullptr;
}

// Calls `call(handler)` on every handler of type I on `o`; returns whether
// there was one. Handlers may destroy or deactivate objects as they go.
template <class I, class F>
bool Execute(SceneObject* o, F&& call) {
  if (!o) return false;
  std::vector<Ref<Component>> targets;
  for (const auto& c : o->components())
    if (dynamic_cast<I*>(c.get()) && CanReceive(c.get())) targets.emplace_back(c.get());
  for (const Ref<Component>& r : targets)
    if (Component* c = r.get(); c && CanReceive(c)) call(*dynamic_cast<I*>(c));
  return !targets.empty();
}

// Delivers to the nearest handler up the chain; returns its object or nullptr.
template <class I, class F>
SceneObject* ExecuteHierarchy(SceneObject* o, F&& call) {
  SceneObject* target = GetEventHandler<I>(o);
  Execute<I>(target, call);
  return target;
}

}  // namespace ui_events
}  // namespace ng
