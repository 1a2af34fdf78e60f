/*
 * Static access to the input state of the current App. Queries read that state and give zero or
 * false when there is no App, while the injector functions send events the other way, into its
 * queue. Mouse button 0 is answered from finger 0, so touch and mouse code see the same press.
 */
#include "platform/input/input.h"

#include <string>

#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/input/input_state.h"

namespace ng {
namespace {

const InputState* Current() {
  App* app = App::current();
  return app ? &app->input() : nullptr;
}

void Inject(InputState::Kind kind, int id, Vector2 screen, KeyCode key) {
  App* app = App::current();
  if (!app) {
    Log::Error("Input injected outside a running App");
    return;
  }
  app->input().Queue(kind, id, screen, key);
}

// kKeyCount is exclusive, and a negative value turns into a huge size_t, so it is refused too.
bool ValidKey(KeyCode k) { return k != KeyCode::None && static_cast<size_t>(k) < kKeyCount; }

}  // namespace

int Input::touchCount() {
  const InputState* s = Current();
  return s ? static_cast<int>(s->reported().size()) : 0;
}

Touch Input::GetTouch(int index) {
  const InputState* s = Current();
  // Valid indices run from 0 to touchCount() - 1; others, or a call without an App, are logged and
  // give a default Touch.
  if (!s || index < 0 || index >= static_cast<int>(s->reported().size())) {
    Log::Error("Index out of bounds: touch " + std::to_string(index));
    return {};
  }
  return s->reported()[static_cast<size_t>(index)];
}

void Input::SetUICompatibility(bool on) {
  if (App* app = App::current()) app->input().SetUICompatibility(on);
}

bool Input::uiCompatibility() {
  const InputState* s = Current();
  return s && s->uiCompatibility();
}

Vector3 Input::mousePosition() {
  const InputState* s = Current();
  return s ? Vector3(s->mouse()) : Vector3{};
}

bool Input::GetMouseButton(int button) {
  const InputState* s = Current();
  const Touch* t = s && button == 0 ? s->Finger(0) : nullptr;
  // Already true in the Began phase, so held and down overlap there.
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
  const InputState* s = Current();
  const Touch* t = s && button == 0 ? s->Finger(0) : nullptr;
  return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
  const InputState* s = Current();
  const Touch* t = s && button == 0 ? s->Finger(0) : nullptr;
  // A canceled touch is neither held nor up, so code that waits only for the up event does not see
  // it end.
  return t && t->phase == TouchPhase::Ended;
}

bool Input::GetKey(KeyCode key) {
  const InputState* s = Current();
  return s && ValidKey(key) && s->held(key);
}

bool Input::GetKeyDown(KeyCode key) {
  const InputState* s = Current();
  return s && ValidKey(key) && s->down(key);
}

bool Input::GetKeyUp(KeyCode key) {
  const InputState* s = Current();
  return s && ValidKey(key) && s->up(key);
}

// Finger events carry no key and key events no finger or position, so the unused arguments are
// filled with neutral values.
void InputInjector::PressFinger(int id, Vector2 screen) { Inject(InputState::Kind::Press, id, screen, KeyCode::None); }
void InputInjector::MoveFinger(int id, Vector2 screen) { Inject(InputState::Kind::Move, id, screen, KeyCode::None); }
void InputInjector::ReleaseFinger(int id) { Inject(InputState::Kind::Release, id, {}, KeyCode::None); }
void InputInjector::CancelFinger(int id) { Inject(InputState::Kind::Cancel, id, {}, KeyCode::None); }

void InputInjector::PressKey(KeyCode key) {
  // An invalid key is dropped here without a log entry.
  if (ValidKey(key)) Inject(InputState::Kind::KeyPress, 0, {}, key);
}

void InputInjector::ReleaseKey(KeyCode key) {
  if (ValidKey(key)) Inject(InputState::Kind::KeyRelease, 0, {}, key);
}

}  // namespace ng
