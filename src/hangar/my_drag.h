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
  // A release drops the weapon; a cancelled touch (the pointer was taken
  // away) puts it back and changes nothing stored.
  void OnMouseUp() override;
  // Gone or hidden mid-drag: the frame marker and panel scrolling come back.
  void OnDisable() override;

 private:
  // Only in the hangar: the craft is not steered, the hangar shows, the adjuster is closed.
  static bool InHangar();
  bool IsMounted() const;
  // World point of the pointer at the depth the weapon was pressed at.
  Vector3 PointerWorld() const;
  void Drop();
  void Buy();
  // The press is over: frame marker hidden, panel scrolls again.
  void EndPress();
  // A panel copy back in its slot, clipped to the panel again.
  void BackToSlot();
  // A mounted weapon back at its item's place.
  void BackToSavedPlace();
  void ShowSelectFrame();

  bool pressed_ = false;   // a press in the hangar is under way
  bool dropping_ = false;  // a release is being handled
  Vector3 pressedLocal_;   // local position when pressed
};

}  // namespace ng
