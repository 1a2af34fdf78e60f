// Routes pointer and text input to widgets, as the original engine's event
// system with its standalone input module does.
//
// Input is queued by the backend (or by tests and bots) and handled in the
// frame's UI events step (after the key hooks, before the pre-update hooks and
// Update), after refitting every canvas:
// - down: the topmost raycast target under the point (UiRaycaster) is hit;
//   the nearest down handler up its parent chain takes the press (else the
//   nearest click handler); the nearest drag handler becomes the drag target
//   and gets OnInitializePotentialDrag. Selection moves off the selected
//   widget unless the hit belongs to it; a pressed interactable widget selects
//   itself.
// - move: once the pointer is pixelDragThreshold pixels from where the press
//   began the press can no longer click, and the drag target gets OnBeginDrag
//   (at once if it turned useDragThreshold off). If the drag target is not
//   the pressed object, the press is released (OnPointerUp) and dropped.
//   While dragging, each move sends OnDrag.
// - up: OnPointerUp to the pressed object; OnPointerClick to it if the
//   nearest click handler under the release point is that same object and
//   the press can still click; then OnDrop up the chain under the pointer and
//   OnEndDrag to the drag target.
// - text and keys go to the selected input field.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/ui/pointer_events.h"

namespace ng {

class App;

enum class UiKey { Backspace, Return, Escape };

// What the event system delivered, for tests and bots.
struct EventDeliveries {
  int clicks = 0;
  Ref<SceneObject> lastClickHit;       // under the pointer at the release
  Ref<SceneObject> lastClickReceiver;  // the object whose handlers got the click
  int dragsBegun = 0;
  Ref<SceneObject> lastDragHit;        // hit by the press that began the drag
  Ref<SceneObject> lastDragReceiver;
};

class EventSystem final : public Behaviour {
 public:
  NG_CLONEABLE(EventSystem)

  EventSystem() = default;
  // A copy starts with no input, presses or selection, and enabled in no App.
  EventSystem(const EventSystem& o) : Behaviour(o), pixelDragThreshold(o.pixelDragThreshold) {}

  // Movement in pixels after which a press becomes a drag and cannot click.
  int pixelDragThreshold = 10;

  // The current App's most recently enabled event system that is still
  // enabled; nullptr if none.
  static EventSystem* current();

  // Queue input; screen pixels from the bottom left. Handled in the next
  // frame's UI events step (or by Process).
  void InjectPointerDown(Vector2 screen, int pointerId = 0);
  void InjectPointerMove(Vector2 screen, int pointerId = 0);
  void InjectPointerUp(Vector2 screen, int pointerId = 0);
  // Typed UTF-8 text and editing keys for the selected input field.
  void InjectText(std::string utf8);
  void InjectKey(UiKey key);
  // Handles the queued input now. A call from inside a handler returns at
  // once; the outer call goes on with what was queued.
  void Process();

  SceneObject* currentSelectedGameObject() const { return selected_.get(); }
  // Deselects the old object (OnDeselect) and selects `o` (OnSelect).
  void SetSelectedGameObject(SceneObject* o);
  // Whether the pointer's last position is over a raycast target.
  bool IsPointerOverGameObject(int pointerId = 0) const;
  // Whether a focused input field is waiting for text (the backend starts
  // the platform's text input while it is).
  bool wantsTextInput() const;
  // The pointer's event data; nullptr for a pointer never seen.
  const PointerEventData* pointer(int pointerId) const;
  const EventDeliveries& deliveries() const { return deliveries_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Input {
    enum class Kind { Down, Move, Up, Text, Key } kind;
    Vector2 position;
    int pointerId = 0;
    std::string text;
    UiKey key = UiKey::Return;
  };
  struct Pointer {
    PointerEventData data;
    bool pressed = false;
  };

  void Handle(const Input& in);
  void Down(Pointer& p, Vector2 screen);
  void Move(Pointer& p, Vector2 screen);
  void Up(Pointer& p, Vector2 screen, bool allowClick);

  std::deque<Input> queue_;
  std::map<int, Pointer> pointers_;  // stable addresses while handlers run
  Ref<SceneObject> selected_;
  EventDeliveries deliveries_;
  App* app_ = nullptr;  // the App it is enabled in
  bool processing_ = false;
  bool selecting_ = false;
};

}  // namespace ng
