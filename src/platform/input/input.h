// Touch, mouse and keyboard input as game code reads it, and the injector
// through which a backend, a bot or a test feeds it.
//
// Injected events take effect at the start of the next frame, so phases hold
// for a whole frame: a finger is Began in the frame of its press, Moved or
// Stationary in the frames after, Ended in the frame of its release (Canceled
// when the system takes it away) and gone in the next. A press and release injected before the same frame still show
// Began, then Ended a frame later. Positions are screen pixels from the
// bottom left, y up. The mouse is finger 0: its button is the finger being
// down, and it has a position even while no button is held.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace ng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame; zero when Began
  TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
  None,
  Backspace,
  Tab,
  Return,
  Escape,
  Space,
  UpArrow,
  DownArrow,
  RightArrow,
  LeftArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

class Input {
 public:
  // Fingers on the screen this frame, Ended ones included (but see SetUICompatibility).
  static int touchCount();
  // The touch at `index` (in press order); logs an error and returns a
  // default touch when out of range.
  static Touch GetTouch(int index);
  // Finger 0's last position, z 0.
  static Vector3 mousePosition();
  // Button 0 is finger 0; the model has no other buttons.
  static bool GetMouseButton(int button);
  // True in the frame the button went down / up.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // When on, a touch whose press began over a UI raycast target belongs to
  // the UI: touchCount and GetTouch leave it out until it ends. Off (the
  // default) reports every touch. Per App; the mouse queries are unaffected.
  static void SetUICompatibility(bool on);
  static bool uiCompatibility();
};

// Feeds the input of the running App; each call takes effect at the start of
// the next frame.
class InputInjector {
 public:
  static void PressFinger(int id, Vector2 screen);
  // Moves a finger that is down; finger 0 (the mouse) moves while up as well.
  static void MoveFinger(int id, Vector2 screen);
  static void ReleaseFinger(int id);
  // Ends a finger's touch without a release (the system took it away).
  static void CancelFinger(int id);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
};

}  // namespace ng
