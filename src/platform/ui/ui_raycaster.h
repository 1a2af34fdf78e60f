// Finds the widgets under a screen point: raycast-target graphics that are
// active and enabled, inside their rect and inside every clip rect above them
// (masks, scroll viewports). Topmost first: overlay canvases above camera
// canvases, higher sortingOrder above lower, then the later in draw order
// (children above parents, later siblings above earlier ones).
#pragma once

#include <vector>

#include "platform/ui/pointer_events.h"

namespace ng {

class UiRaycaster {
 public:
  // The topmost hit; empty when the point hits no widget.
  static RaycastResult Raycast(Vector2 screen);
  // Every hit, topmost first.
  static std::vector<RaycastResult> RaycastAll(Vector2 screen);
};

}  // namespace ng
