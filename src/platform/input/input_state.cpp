/*
 * Turns queued input events into the touch and key state of one frame. BeginFrame first ages what
 * the last frame left, then applies the queue in order; an event that Apply refuses goes back into
 * the queue for the next frame, along with later ones for the same finger or key. The touches the
 * game may see are picked out last, since that depends on the new phases.
 */
#include "platform/input/input_state.h"

#include <algorithm>

namespace ng {

// The pointer leads into touches_, so it holds only until a touch is added or removed.
const Touch* InputState::Finger(int id) const {
  for (const Touch& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

Touch* InputState::FingerMut(int id) { return const_cast<Touch*>(Finger(id)); }

void InputState::BeginFrame(const WidgetTest& overWidget) {
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  frameStart_.clear();
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
    frameStart_.push_back(t.position);
  }
  down_.fill(false);
  up_.fill(false);

  std::vector<Event> waiting;
  std::vector<int> heldFingers;     // fingers with an event put off: later ones wait too
  std::vector<KeyCode> heldKeys;
  for (const Event& e : queue_) {
    const bool isKey = e.kind == Kind::KeyPress || e.kind == Kind::KeyRelease;
    const bool behind = isKey ? std::find(heldKeys.begin(), heldKeys.end(), e.key) != heldKeys.end()
                              : std::find(heldFingers.begin(), heldFingers.end(), e.id) != heldFingers.end();
    if (!behind && Apply(e)) continue;
    waiting.push_back(e);
    if (isKey)
      heldKeys.push_back(e.key);
    else
      heldFingers.push_back(e.id);
  }
  queue_ = std::move(waiting);
  SortWidgetTouches(overWidget);
}

bool InputState::Apply(const Event& e) {
  Touch* t = FingerMut(e.id);
  switch (e.kind) {
    case Kind::Press:
      if (t && t->phase == TouchPhase::Ended) return false;  // released this frame: press again next frame
      if (e.id == 0) mouse_ = e.screen;
      if (!t) {
        touches_.push_back({e.id, e.screen, {}, TouchPhase::Began});
        frameStart_.push_back(e.screen);
        return true;
      }
      [[fallthrough]];  // a press of a finger already down (its release was lost) moves it
    case Kind::Move: {
      if (e.id == 0) mouse_ = e.screen;
      if (!t || t->phase == TouchPhase::Ended) return true;
      t->position = e.screen;
      if (t->phase != TouchPhase::Began) {
        t->phase = TouchPhase::Moved;
        // Measured from the start of the frame, so several moves in one frame add up: from x 10 to
        // 15, then to 22, gives 12, not 7. The index fits because frameStart_ gets an entry
        // wherever touches_ does.
        t->deltaPosition = e.screen - frameStart_[static_cast<size_t>(t - touches_.data())];
      }
      return true;
    }
    case Kind::Release:
    case Kind::Cancel:
      // With no touch to end, the event counts as applied; refused, it would stay queued and hold
      // back the finger's next press.
      if (!t) return true;
      if (t->phase == TouchPhase::Began) return false;  // pressed this frame: its release shows next frame
      t->phase = e.kind == Kind::Release ? TouchPhase::Ended : TouchPhase::Canceled;
      return true;
    case Kind::KeyPress:
      if (up_[Index(e.key)]) return false;
      // A repeated press of a held key leaves down_ alone, so only the first one shows.
      if (!held_[Index(e.key)]) down_[Index(e.key)] = held_[Index(e.key)] = true;
      return true;
    case Kind::KeyRelease:
      if (down_[Index(e.key)]) return false;
      if (held_[Index(e.key)]) {
        held_[Index(e.key)] = false;
        up_[Index(e.key)] = true;
      }
      return true;
  }
  return true;
}

bool InputState::OverWidget(int id) const {
  return std::find(widgetFingers_.begin(), widgetFingers_.end(), id) != widgetFingers_.end();
}

void InputState::SortWidgetTouches(const WidgetTest& overWidget) {
  // A finger keeps the owner its press gave it for the whole touch.
  std::erase_if(widgetFingers_, [this](int id) {
    // A finger that ended last frame may already be pressed again here, so a Began touch loses its
    // old claim and is judged afresh below.
    const Touch* t = Finger(id);
    return !t || t->phase == TouchPhase::Began;
  });
  reported_.clear();
  for (const Touch& t : touches_) {
    if (t.phase == TouchPhase::Began && overWidget && overWidget(t.position)) widgetFingers_.push_back(t.fingerId);
    if (!OverWidget(t.fingerId)) reported_.push_back(t);
  }
}

}  // namespace ng
