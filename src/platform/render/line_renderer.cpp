/*
 * Stores a line's points and checks each index, so a bad one is logged instead of reaching outside
 * the vector.
 */
#include "platform/render/line_renderer.h"

#include <string>

#include "platform/core/log.h"

namespace ng {

// Negative counts are caught before resize, where they would convert to a huge unsigned size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(count > 0 ? count : 0); }

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.SetPosition index out of bounds: " + std::to_string(index));
    return;
  }
  positions_[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) {
    Log::Error("LineRenderer.GetPosition index out of bounds: " + std::to_string(index));
    return {};
  }
  return positions_[index];
}

}  // namespace ng
