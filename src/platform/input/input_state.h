// The input state an App owns; game code reads it through Input (input.h).
#pragma once

#include <array>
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
  // Applies what was queued since the last frame; the App calls it first thing in a frame.
  void BeginFrame();

  const std::vector<Touch>& touches() const { return touches_; }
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

  std::vector<Event> queue_;
  std::vector<Touch> touches_;      // in press order
  std::vector<Vector2> frameStart_; // position of each touch when the frame began
  Vector2 mouse_;
  std::array<bool, kKeyCount> held_{}, down_{}, up_{};
};

}  // namespace ng
