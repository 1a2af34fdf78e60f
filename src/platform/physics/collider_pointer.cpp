/*
 * Turns the phases of finger 0 into mouse callbacks on the object whose box is under it. A press
 * stores the object and its box, held frames send drags to the stored object, and a release
 * compares the box now under the finger with the stored one. Both are held as Refs and tested
 * before use, because handlers may destroy them.
 */
#include "platform/physics/collider_pointer.h"

#include <vector>

#include "platform/core/app.h"
#include "platform/core/scene_object.h"
#include "platform/input/input_state.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/event_routing.h"

namespace ng {
namespace {

// Calls `event` on every enabled behaviour of `o`; handlers may add, remove
// or destroy components, so the list is taken first and rechecked.
void Send(SceneObject* o, void (Behaviour::*event)()) {
  std::vector<Ref<Behaviour>> receivers;
  for (Behaviour* b : o->GetComponents<Behaviour>()) receivers.emplace_back(b);
  for (const Ref<Behaviour>& b : receivers)
    if (b && b->isActiveAndEnabled()) (b.get()->*event)();
}

}  // namespace

void ColliderPointer::Step() {
  const Touch* touch = app_.input().Finger(0);
  if (!touch) return;
  switch (touch->phase) {
    case TouchPhase::Began:
      Press(touch->position);
      break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
      if (pressed_) Send(pressed_.get(), &Behaviour::OnMouseDrag);
      break;
    case TouchPhase::Ended:
      Release(touch->position, true);
      break;
    case TouchPhase::Canceled:
      Release(touch->position, false);
      break;
  }
}

void ColliderPointer::Press(Vector2 screen) {
  // An earlier press is dropped even when this one hits nothing, so drags cannot reach the old
  // object. pressedBox_ may keep its old value, as Release reads it only while pressed_ is set.
  pressed_ = {};
  BoxCollider* box = BoxUnder(screen);
  if (!box || app_.uiEvents().PointerOverWidget(screen)) return;
  pressed_ = Ref<SceneObject>(box->gameObject());
  pressedBox_ = Ref<BoxCollider>(box);
  Send(box->gameObject(), &Behaviour::OnMouseDown);
}

void ColliderPointer::Release(Vector2 screen, bool canClick) {
  if (!pressed_) return;
  const Ref<SceneObject> target = pressed_;
  // The press ends before any handler runs. The local Ref still shows whether the object survived
  // OnMouseUpAsButton, which decides if OnMouseUp follows.
  pressed_ = {};
  if (canClick && pressedBox_ && BoxUnder(screen) == pressedBox_.get()) Send(target.get(), &Behaviour::OnMouseUpAsButton);
  if (target) Send(target.get(), &Behaviour::OnMouseUp);
}

BoxCollider* ColliderPointer::BoxUnder(Vector2 screen) const {
  const Camera* camera = Camera::main();
  RaycastHit hit;
  if (!camera || !Physics::Raycast(camera->ScreenPointToRay(screen), hit)) return nullptr;
  return hit.collider;
}

}  // namespace ng
