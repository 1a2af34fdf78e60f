/*
 * Turns queued raw input into widget events. The Inject methods only append to the queue; Process
 * drains it in arrival order, and Handle sends pointer input to Down, Move or Up and text or keys
 * to the selected input field. Each pointer id has its own press and drag state, which Down resets
 * and the other two advance, while all pointers share one selection. Handlers run in the middle of
 * these steps and may change the scene, so targets are held in Ref and tested again before use.
 */
#include "platform/ui/event_system.h"

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_routing.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_raycaster.h"

namespace ng {

using ui_events::Execute;
using ui_events::ExecuteHierarchy;
using ui_events::GetEventHandler;

EventSystem* EventSystem::current() {
  App* app = App::current();
  return app ? app->uiEvents().current() : nullptr;
}

void EventSystem::OnEnable() {
  app_ = App::current();
  if (app_) app_->uiEvents().Enable(this);
}

void EventSystem::OnDisable() {
  queue_.clear();
  pointers_.clear();
  SetSelectedGameObject(nullptr);
  // Uses the App remembered at enabling, so the entry leaves the list it was added to even if the
  // current App has changed since.
  if (app_) app_->uiEvents().Disable(this);
  app_ = nullptr;
}

void EventSystem::InjectPointerDown(Vector2 screen, int pointerId) {
  queue_.push_back({Input::Kind::Down, screen, pointerId, {}, {}});
}

void EventSystem::InjectPointerMove(Vector2 screen, int pointerId) {
  queue_.push_back({Input::Kind::Move, screen, pointerId, {}, {}});
}

void EventSystem::InjectPointerUp(Vector2 screen, int pointerId) {
  queue_.push_back({Input::Kind::Up, screen, pointerId, {}, {}});
}

void EventSystem::InjectText(std::string utf8) { queue_.push_back({Input::Kind::Text, {}, 0, std::move(utf8), {}}); }

void EventSystem::InjectKey(UiKey key) { queue_.push_back({Input::Kind::Key, {}, 0, {}, key}); }

void EventSystem::Process() {
  if (processing_ || queue_.empty()) return;
  processing_ = true;
  const Ref<EventSystem> self(this);
  Canvas::FitAll();
  while (!queue_.empty()) {
    // Taken off the queue before handling, because a handler may inject more input or disable this
    // system, which clears the queue. Input added by a handler is handled in this same loop.
    const Input in = std::move(queue_.front());
    queue_.pop_front();
    Handle(in);
    if (!self) return;  // a handler destroyed this event system
  }
  processing_ = false;
}

void EventSystem::Handle(const Input& in) {
  auto pointerFor = [this](int id) -> Pointer& {
    // Creates the entry on first use, so a pointer that has only moved still has a known position.
    Pointer& p = pointers_[id];
    p.data.pointerId = id;
    return p;
  };
  switch (in.kind) {
    case Input::Kind::Down:
      Down(pointerFor(in.pointerId), in.position);
      return;
    case Input::Kind::Move:
      Move(pointerFor(in.pointerId), in.position);
      return;
    case Input::Kind::Up:
      Up(pointerFor(in.pointerId), in.position, true);
      return;
    case Input::Kind::Text:
    case Input::Kind::Key:
      break;
  }
  InputField* field = selected_ ? selected_->GetComponent<InputField>() : nullptr;
  if (!field) return;
  if (in.kind == Input::Kind::Text) {
    field->InsertText(in.text);
    return;
  }
  switch (in.key) {
    case UiKey::Backspace:
      field->Backspace();
      break;
    case UiKey::Return:
      field->Submit();
      break;
    case UiKey::Escape:
      field->Cancel();
      break;
  }
}

void EventSystem::Down(Pointer& p, Vector2 screen) {
  // Passing the pointer's own last position makes Up skip its Move step. Without a click, the old
  // press still gets OnPointerUp and a running drag still gets its drop and end.
  if (p.pressed) Up(p, p.data.position, false);  // a press whose release was lost
  PointerEventData& d = p.data;
  const int id = d.pointerId;
  d = PointerEventData{};
  d.pointerId = id;
  d.position = d.pressPosition = screen;
  d.pointerCurrentRaycast = d.pointerPressRaycast = UiRaycaster::Raycast(screen);
  d.eligibleForClick = true;
  const Ref<SceneObject> over = d.pointerCurrentRaycast.gameObject;

  // Compares the nearest select handler above the hit, so pressing a child of the selected widget
  // keeps the selection. This comes before the down handlers, so a field being edited ends its
  // edit before another widget can select itself.
  if (GetEventHandler<ISelectHandler>(over.get()) != selected_.get()) SetSelectedGameObject(nullptr);
  SceneObject* pressed = ExecuteHierarchy<IPointerDownHandler>(over.get(), [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // Without a down handler the click handler owns the press, which gives Up an object to compare
  // with at the release.
  if (!pressed) pressed = GetEventHandler<IPointerClickHandler>(over.get());
  d.pointerPress = pressed;
  d.rawPointerPress = over;
  d.pointerDrag = GetEventHandler<IDragHandler>(over.get());
  Execute<IInitializePotentialDragHandler>(d.pointerDrag.get(),
                                           [&d](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
  p.pressed = true;
}

void EventSystem::Move(Pointer& p, Vector2 screen) {
  PointerEventData& d = p.data;
  d.delta = screen - d.position;
  d.position = screen;
  d.pointerCurrentRaycast = UiRaycaster::Raycast(screen);
  if (!p.pressed) return;
  const float threshold = static_cast<float>(pixelDragThreshold);
  // Compares squares to avoid a root: with a threshold of 10, an offset of (6, 8) gives 100 >= 100
  // and counts as beyond, while (6, 7) gives 85 and does not. The offset is taken from the press
  // point, but eligibility lost once is not regained by moving back.
  const bool beyond = (screen - d.pressPosition).sqrMagnitude() >= threshold * threshold;
  if (beyond) d.eligibleForClick = false;
  // With useDragThreshold off a drag can begin below the threshold; if the drag target is also the
  // pressed object, the press can then still click. The dragging flag is still false while
  // OnBeginDrag runs.
  if (d.pointerDrag && !d.dragging && (beyond || !d.useDragThreshold)) {
    Execute<IBeginDragHandler>(d.pointerDrag.get(), [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    ++deliveries_.dragsBegun;
    deliveries_.lastDragHit = d.pointerPressRaycast.gameObject;
    deliveries_.lastDragReceiver = d.pointerDrag;
    // Dragging something else (a scroll view under a button) ends the press.
    if (d.pointerPress && d.pointerPress != d.pointerDrag) {
      Execute<IPointerUpHandler>(d.pointerPress.get(), [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
    }
  }
  // The move that begins a drag also delivers its first OnDrag; a move to the same point delivers
  // none.
  if (d.dragging && d.pointerDrag && d.delta != Vector2{})
    Execute<IDragHandler>(d.pointerDrag.get(), [&d](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Up(Pointer& p, Vector2 screen, bool allowClick) {
  PointerEventData& d = p.data;
  // A release at a new position counts as a move first. Pressed at (100, 100) and released at
  // (100, 130) with no move between, the pointer passes a threshold of 10, so a drag begins and
  // the click is lost.
  if (screen != d.position) Move(p, screen);
  if (!p.pressed) return;
  d.pointerCurrentRaycast = UiRaycaster::Raycast(screen);
  const Ref<SceneObject> over = d.pointerCurrentRaycast.gameObject;
  // Held as a Ref because OnPointerUp may destroy the object; the click test below then finds it
  // null.
  const Ref<SceneObject> pressed = d.pointerPress;
  Execute<IPointerUpHandler>(pressed.get(), [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
  if (allowClick && d.eligibleForClick && pressed && GetEventHandler<IPointerClickHandler>(over.get()) == pressed.get()) {
    Execute<IPointerClickHandler>(pressed.get(), [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
    ++deliveries_.clicks;
    deliveries_.lastClickHit = over;
    deliveries_.lastClickReceiver = pressed;
  }
  if (d.dragging && d.pointerDrag) {
    // The drop goes out before the end of the drag and before pointerDrag is cleared, so a drop
    // handler can still read what was dragged.
    ExecuteHierarchy<IDropHandler>(over.get(), [&d](IDropHandler& h) { h.OnDrop(d); });
    Execute<IEndDragHandler>(d.pointerDrag.get(), [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
  }
  // Only the press is cleared; the entry and its position stay for later queries.
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
  d.dragging = false;
  d.eligibleForClick = false;
  p.pressed = false;
}

void EventSystem::SetSelectedGameObject(SceneObject* o) {
  // Refuses a change requested from inside OnDeselect or OnSelect, which would otherwise nest
  // inside the one still running.
  if (selecting_) {
    Log::Error("EventSystem: selecting while a selection change is running");
    return;
  }
  if (selected_ == o) return;
  selecting_ = true;
  const Ref<SceneObject> old = selected_;
  // Set before the handlers run, so OnDeselect already sees the new selection.
  selected_ = o;
  Execute<IDeselectHandler>(old.get(), [](IDeselectHandler& h) { h.OnDeselect(); });
  Execute<ISelectHandler>(o, [](ISelectHandler& h) { h.OnSelect(); });
  selecting_ = false;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* d = pointer(pointerId);
  // Casts afresh at the last position, so widgets that appeared or moved since then count.
  return d && UiRaycaster::Raycast(d->position);
}

bool EventSystem::wantsTextInput() const {
  const InputField* f = selected_ ? selected_->GetComponent<InputField>() : nullptr;
  return f && f->isFocused();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

}  // namespace ng
