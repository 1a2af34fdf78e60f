#include "platform/input/input.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "platform/core/app.h"
#include "platform/core/log.h"

namespace ng {
namespace {

constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::F12) + 1;

// What one App's frames see. Events wait in a queue until the next frame
// starts; an event that would hide an earlier one of the same batch (a release
// right after its press) waits one more frame, so no tap is lost.
class InputState {
 public:
  ~InputState();

  static InputState& Of(App& app);
  static InputState* Find(const App* app);

  enum class Kind { Press, Move, Release, KeyPress, KeyRelease };

  void Queue(Kind kind, int id, Vector2 screen, KeyCode key) { queue_.push_back({kind, id, screen, key}); }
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

struct RegistryEntry {
  const App* app;
  InputState* state;
};

std::vector<RegistryEntry>& Registry() {
  static std::vector<RegistryEntry> states;
  return states;
}

InputState::~InputState() {
  std::erase_if(Registry(), [this](const RegistryEntry& e) { return e.state == this; });
}

InputState& InputState::Of(App& app) {
  if (InputState* s = Find(&app)) return *s;
  auto state = std::make_shared<InputState>();
  Registry().push_back({&app, state.get()});
  // The hook owns the state: it goes with the App.
  app.AddHook(FramePhase::FrameStart, [state] { state->BeginFrame(); });
  return *state;
}

InputState* InputState::Find(const App* app) {
  if (!app) return nullptr;
  for (const RegistryEntry& e : Registry())
    if (e.app == app) return e.state;
  return nullptr;
}

const Touch* InputState::Finger(int id) const {
  for (const Touch& t : touches_)
    if (t.fingerId == id) return &t;
  return nullptr;
}

Touch* InputState::FingerMut(int id) { return const_cast<Touch*>(Finger(id)); }

void InputState::BeginFrame() {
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
        t->deltaPosition = e.screen - frameStart_[static_cast<size_t>(t - touches_.data())];
      }
      return true;
    }
    case Kind::Release:
      if (!t) return true;
      if (t->phase == TouchPhase::Began) return false;  // pressed this frame: its release shows next frame
      t->phase = TouchPhase::Ended;
      return true;
    case Kind::KeyPress:
      if (up_[Index(e.key)]) return false;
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

const InputState* Current() { return InputState::Find(App::current()); }

void Inject(InputState::Kind kind, int id, Vector2 screen, KeyCode key) {
  App* app = App::current();
  if (!app) {
    Log::Error("Input injected outside a running App");
    return;
  }
  InputState::Of(*app).Queue(kind, id, screen, key);
}

bool ValidKey(KeyCode k) { return k != KeyCode::None && static_cast<size_t>(k) < kKeyCount; }

}  // namespace

int Input::touchCount() {
  const InputState* s = Current();
  return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  const InputState* s = Current();
  if (!s || index < 0 || index >= static_cast<int>(s->touches().size())) {
    Log::Error("Index out of bounds: touch " + std::to_string(index));
    return {};
  }
  return s->touches()[static_cast<size_t>(index)];
}

Vector3 Input::mousePosition() {
  const InputState* s = Current();
  return s ? Vector3(s->mouse()) : Vector3{};
}

bool Input::GetMouseButton(int button) {
  const InputState* s = Current();
  const Touch* t = s && button == 0 ? s->Finger(0) : nullptr;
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

void InputInjector::PressFinger(int id, Vector2 screen) { Inject(InputState::Kind::Press, id, screen, KeyCode::None); }
void InputInjector::MoveFinger(int id, Vector2 screen) { Inject(InputState::Kind::Move, id, screen, KeyCode::None); }
void InputInjector::ReleaseFinger(int id) { Inject(InputState::Kind::Release, id, {}, KeyCode::None); }

void InputInjector::PressKey(KeyCode key) {
  if (ValidKey(key)) Inject(InputState::Kind::KeyPress, 0, {}, key);
}

void InputInjector::ReleaseKey(KeyCode key) {
  if (ValidKey(key)) Inject(InputState::Kind::KeyRelease, 0, {}, key);
}

}  // namespace ng
