// Pressing, dragging and releasing a weapon in the hangar: a panel copy
// dropped on the craft frame is bought and mounted, a mounted weapon dropped
// there moves, and a mounted weapon held still for 1.1 s opens the adjuster.
#pragma once

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/ui/scroll_rect.h"

namespace ng {

class MyDrag : public Behaviour {
 public:
  NG_CLONEABLE(MyDrag)

  Ref<SceneObject> player;       // the craft
  Ref<ScrollRect> scrollView;    // the weapon panel
  Ref<SceneObject> playerFrame;  // the craft frame marker
  int type = 0;                  // panel slot number ("w3" gives 3), 0 when mounted
  bool isMouseDown = false;      // a mounted weapon is held (long-press timing)
  float tCount = 0;              // long-press timer, seconds
  Vector3 screenSpace;           // screen point when pressed; its depth is kept while dragging
  Vector3 offset;                // weapon position minus the pointer's world point when pressed

  // Half extents of the frame box around playerFrame, world units.
  static constexpr Vector3 kFrameHalfExtents{3.5f, 2.2f, 3.0f};
  static constexpr float kLongPressSeconds = 1.1f;

  // Makes this weapon the selected one and puts the select frame over it.
  void BeSelected();
  // Opens the fine adjuster for this weapon.
  void ShowAdjustor();

 protected:
  void Awake() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
};

}  // namespace ng
