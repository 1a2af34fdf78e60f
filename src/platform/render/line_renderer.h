// A stroke through a list of points, in world space or the object's space.
#pragma once

#include <vector>

#include "platform/render/renderer.h"

namespace ng {

class LineRenderer final : public Renderer {
 public:
  NG_CLONEABLE(LineRenderer)

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin or drops the last points; negative counts as 0.
  void SetPositionCount(int count);
  // Out-of-range indices log an error and change nothing.
  void SetPosition(int index, Vector3 position);
  // Out-of-range indices log an error and read as the origin.
  Vector3 GetPosition(int index) const;
  // Replaces every point; the count follows.
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  // World units at the first and the last point.
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::white();
  Color endColor = Color::white();
  // Points are world positions; otherwise local to the object's transform.
  bool useWorldSpace = true;

 private:
  std::vector<Vector3> positions_;
};

}  // namespace ng
