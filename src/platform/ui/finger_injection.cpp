/*
 * Feeds each finger change to the touch state at once and queues it for the current event system,
 * if there is one. The finger number serves as the pointer id, which ties a release to its press.
 */
#include "platform/ui/finger_injection.h"

#include "platform/input/input.h"
#include "platform/ui/event_system.h"

namespace ng::fingers {
namespace {

// Far outside the view: a pointer lifted here hits no widget.
constexpr Vector2 kNowhere{-100000, -100000};

}  // namespace

void Press(int finger, Vector2 screen) {
  InputInjector::PressFinger(finger, screen);
  if (EventSystem* es = EventSystem::current()) es->InjectPointerDown(screen, finger);
}

void Move(int finger, Vector2 screen) {
  InputInjector::MoveFinger(finger, screen);
  if (EventSystem* es = EventSystem::current()) es->InjectPointerMove(screen, finger);
}

void Release(int finger, Vector2 screen) {
  InputInjector::ReleaseFinger(finger);
  if (EventSystem* es = EventSystem::current()) es->InjectPointerUp(screen, finger);
}

void Cancel(int finger) {
  InputInjector::CancelFinger(finger);
  // Queued as an ordinary release; the jump there passes the usual drag threshold, which ends the
  // click.
  if (EventSystem* es = EventSystem::current()) es->InjectPointerUp(kNowhere, finger);
}

}  // namespace ng::fingers
