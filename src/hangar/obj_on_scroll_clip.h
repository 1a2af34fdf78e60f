// Clips a panel weapon model to the weapon panel's scroll view, so models
// scrolled out of the panel are not drawn.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class ObjOnScrollClip : public Behaviour {
 public:
  NG_CLONEABLE(ObjOnScrollClip)

  Ref<SceneObject> m_rectTrans;  // the canvas's scroll view
  Ref<SceneObject> m_canvas;     // the canvas
  float m_canvasScale = 1;
  float m_halfWidth = 0;
  float m_halfHeight = 0;

  // Writes "_Area" (world min x, min y, max x, max y of the scroll view) into
  // the materials of the object's renderers; nothing without a scroll view.
  void Clip();
  // Lets the object be drawn anywhere (while it is dragged out of the panel).
  void Unclip();

 protected:
  // Clips once the object starts.
  void Start() override;

 private:
  void SetArea(float minX, float minY, float maxX, float maxY);
};

}  // namespace ng
