// The event systems one App has enabled. In each frame, after the key hooks
// and before Update, the most recently enabled one that is still active and
// enabled handles its queued input.
#pragma once

#include "platform/core/enabled_list.h"
#include "platform/core/math.h"

namespace ng {

class EventSystem;

class UiEventRouting {
 public:
  void Enable(EventSystem* es);
  void Disable(const EventSystem* es);
  // The event system that gets the input; nullptr if none.
  EventSystem* current() const;
  // Lets the current event system handle what was queued.
  void Route();
  // Whether a widget would take a press at `screen` (pixels): an event system
  // is running and a raycast target is under the point.
  bool PointerOverWidget(Vector2 screen) const;

 private:
  EnabledList<EventSystem> enabled_;
};

}  // namespace ng
