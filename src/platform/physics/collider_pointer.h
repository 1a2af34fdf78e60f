// Press, drag and release of pointer 0 (finger 0, the mouse) on 3D box
// colliders, as the original engine sends them. Once per frame, after the UI
// events:
// - in the frame of the press, the box nearest the main camera under the
//   pointer (Physics::Raycast along the camera's forward) has its object's
//   enabled behaviours get OnMouseDown, unless a UI raycast target is under
//   the pointer: a widget in front takes the press;
// - in each later frame the pointer is held, the pressed object gets
//   OnMouseDrag;
// - in the frame of the release it gets OnMouseUpAsButton if the nearest box
//   under the pointer is still the pressed one, then OnMouseUp. A cancelled
//   touch gets OnMouseUp only.
// A pressed object destroyed meanwhile ends the press with no further calls.
#pragma once

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace ng {

class App;
class BoxCollider;
class SceneObject;

class ColliderPointer {
 public:
  explicit ColliderPointer(App& app) : app_(app) {}
  // The App calls it once per frame.
  void Step();

 private:
  void Press(Vector2 screen);
  void Release(Vector2 screen, bool canClick);
  // The box nearest the main camera under `screen`; nullptr if none.
  BoxCollider* BoxUnder(Vector2 screen) const;

  App& app_;
  Ref<SceneObject> pressed_;
  Ref<BoxCollider> pressedBox_;
};

}  // namespace ng
