// Line effect of a link: a jagged line from m_Star to m_End (o_End when
// m_End is gone), redrawn every NoieSpeed seconds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"

namespace ng {

class Lightning_1 : public Behaviour {
 public:
  NG_CLONEABLE(Lightning_1)

  Ref<Transform> m_Star, m_End, o_End;
  Ref<LineRenderer> m_Line;
  float MaxSegmentLength = 0;
  float NoieSpeed = 0.05f;               // seconds between redraws
  std::vector<std::string> m_Texture2D;  // texture names, one drawn per redraw
  std::shared_ptr<Material> material;    // the line's own material unless set; "_MainTex" changes
  float loctime = 0;

  // Points of one redraw from `start` to `end`; empty when MaxSegmentLength <= 0.
  std::vector<Vector3> BuildPoints(Vector3 start, Vector3 end) const;

 protected:
  void Start() override;
  void Update() override;

 private:
  void Redraw();
};

}  // namespace ng
