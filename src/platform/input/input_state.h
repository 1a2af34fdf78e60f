// The input state an App owns; game code reads it through Input (input.h).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/input/input.h"

namespace ng {

inline constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::F12) + 1;

// What one App's frames see. Events wait in a queue until the next frame
// starts; an event that would hide an earlier one of the same batch (a release
// right after its press) waits one more frame, so no tap is lost.
class InputState {
 public:
  enum class Kind { Press, Move, Release, Cancel, KeyPress, KeyRelease };

  void Queue(Kind kind, int id, Vector2 screen, KeyCode key) { queue_.push_back({kind, id, screen, key}); }
  // Where the UI would take a press (screen pixels).
  using WidgetTest = std::function<bool(Vector2)>;

  // Applies what was queued since the last frame; the App calls it first thing
  // in a frame. `overWidget` tells which new presses began over the UI.
  void BeginFrame(const WidgetTest& overWidget = {});

  // Every touch, as the engine (UI, collider pointer) sees them.
  const std::vector<Touch>& touches() const { return touches_; }
  // The touches the game's touch queries report: with UI compatibility on,
  // those whose press began over the UI are left out until they end.
  const std::vector<Touch>& reported() const { return uiCompatibility_ ? reported_ : touches_; }
  bool uiCompatibility() const { return uiCompatibility_; }
  void SetUICompatibility(bool on) { uiCompatibility_ = on; }
  const Touch* Finger(int id) const;
  Vector2 mouse() const { return mouse_; }
  bool held(KeyCode k) const { return held_[Index(k)]; }
  bool down(KeyCode k) const { return down_[Index(k)]; }
  bool up(KeyCode k) const { return up_[Index(k)]; }

 private:
  struct Event {
    Kind kind;
    int id;
    Vector2 screen;
    KeyCode key;
  };
  static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
  Touch* FingerMut(int id);
  // False when the event must wait for the next frame.
  bool Apply(const Event& e);
  bool OverWidget(int id) const;
  // Claims the fingers that began over the UI this frame, forgets gone ones, refills reported_.
  void SortWidgetTouches(const WidgetTest& overWidget);

  std::vector<Event> queue_;
  std::vector<Touch> touches_;      // in press order
  std::vector<Vector2> frameStart_; // position of each touch when the frame began
  std::vector<int> widgetFingers_;  // fingers whose press began over the UI
  std::vector<Touch> reported_;     // touches_ without the widget fingers
  bool uiCompatibility_ = false;
  Vector2 mouse_;
  std::array<bool, kKeyCount> held_{}, down_{}, up_{};
};

}  // namespace ng
