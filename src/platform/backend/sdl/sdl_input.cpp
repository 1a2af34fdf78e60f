/*
 * Routes SDL events to the finger injection, the key injector or the event system, and tracks what
 * is held so that losing focus can let go of it. Pointer positions depend on the last SetGeometry
 * call, so it has to follow every change of window size. Presses of hooked keys are only queued by
 * Handle; their hooks run later, in the app's Keys phase. UpdateTextInput works apart from the
 * events, comparing the wanted state with the one last set.
 */
#include "platform/backend/sdl/sdl_input.h"

#include <algorithm>

#include "platform/backend/sdl/letterbox.h"
#include "platform/core/app.h"
#include "platform/ui/event_system.h"
#include "platform/ui/finger_injection.h"

namespace ng {
namespace {

// Editing keys an input field takes as commands; its characters come through SDL_TEXTINPUT
// instead.
bool IsTextKey(KeyCode k) { return k == KeyCode::Backspace || k == KeyCode::Return || k == KeyCode::Escape; }

// Expects a key that IsTextKey accepts: whatever is neither Backspace nor Return comes out as
// Escape.
UiKey TextKey(KeyCode k) {
  if (k == KeyCode::Backspace) return UiKey::Backspace;
  return k == KeyCode::Return ? UiKey::Return : UiKey::Escape;
}

bool TextInputWanted() {
  EventSystem* es = EventSystem::current();
  return es && es->wantsTextInput();
}

}  // namespace

KeyCode KeyCodeOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    default: break;
  }
  // Relies on KeyCode's function keys being consecutive, as SDL's are: SDLK_F5 becomes F1 + 4.
  if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  return KeyCode::None;
}

SdlInput::SdlInput(App& app) : app_(app) {
  hookId_ = app_.AddHook(FramePhase::Keys, [this] {
    std::vector<KeyCode> keys;
    // Emptied before the hooks run, so a press queued by a hook waits for the next run instead of
    // changing the list being walked.
    keys.swap(pendingHooks_);
    for (KeyCode k : keys)
      if (auto it = keyHooks_.find(k); it != keyHooks_.end() && it->second) {
        auto hook = it->second;  // the hook may replace itself
        hook();
      }
  });
}

SdlInput::~SdlInput() {
  // The hook captures this, so it must not outlive the object.
  app_.RemoveHook(hookId_);
  if (textInputOn_) SDL_StopTextInput();
}

void SdlInput::SetGeometry(const SDL_Rect& view, Vector2 targetPixels, Vector2 windowPoints) {
  view_ = view;
  targetPixels_ = targetPixels;
  // A 1080-pixel target in a 540-point window gives 2 pixels per point. A size of zero falls back
  // to 1 to avoid dividing by it.
  pixelsPerPoint_ = {windowPoints.x > 0 ? targetPixels.x / windowPoints.x : 1,
                     windowPoints.y > 0 ? targetPixels.y / windowPoints.y : 1};
}

void SdlInput::SetKeyHook(KeyCode key, std::function<void()> hook) {
  if (hook)
    keyHooks_[key] = std::move(hook);
  else
    keyHooks_.erase(key);
}

Vector2 SdlInput::FromWindowPoint(float x, float y) const {
  return TargetToScreen(view_, {x * pixelsPerPoint_.x, y * pixelsPerPoint_.y});
}

// SDL gives touches as fractions of the window, so they scale by the target's pixels directly,
// with no points in between.
Vector2 SdlInput::FromNormalised(float x, float y) const {
  return TargetToScreen(view_, {x * targetPixels_.x, y * targetPixels_.y});
}

// The mouse occupies id 0 only while its button is down. With it down and touches on 1 and 3, the
// next touch gets 2; with it up and no touches, the first one gets 0.
int SdlInput::FreeFingerId() const {
  for (int id = 0;; ++id) {
    bool used = id == 0 && mouseDown_;
    for (const auto& [sdl, finger] : touchFingers_) used = used || finger == id;
    if (!used) return id;
  }
}

void SdlInput::Key(const SDL_KeyboardEvent& e, bool down) {
  const KeyCode key = KeyCodeOf(e.keysym.sym);
  if (key == KeyCode::None) return;
  if (!down) {
    // Only a key whose press was passed on is released: one taken by an input field or already let
    // go by LoseFocus is not in the list.
    if (std::erase(heldKeys_, key) > 0) InputInjector::ReleaseKey(key);
    return;
  }
  // An input field being edited takes its keys, repeats included (held backspace).
  if (IsTextKey(key) && TextInputWanted()) {
    EventSystem::current()->InjectKey(TextKey(key));
    return;
  }
  if (e.repeat) return;
  if (std::find(heldKeys_.begin(), heldKeys_.end(), key) == heldKeys_.end()) {
    heldKeys_.push_back(key);
    InputInjector::PressKey(key);
  }
  if (keyHooks_.count(key)) pendingHooks_.push_back(key);
}

void SdlInput::LoseFocus() {
  focused_ = false;
  // Clearing the held state also makes a late button, finger or key release do nothing once focus
  // is back.
  if (mouseDown_) {
    mouseDown_ = false;
    fingers::Cancel(0);
  }
  // A lost window is no release: a drag in progress must not count as a drop.
  for (const auto& [sdl, finger] : touchFingers_) fingers::Cancel(finger);
  touchFingers_.clear();
  for (KeyCode k : heldKeys_) InputInjector::ReleaseKey(k);
  heldKeys_.clear();
}

void SdlInput::Handle(const SDL_Event& e) {
  // Handled ahead of the focus check below, or a regained focus could never switch input on again.
  if (e.type == SDL_WINDOWEVENT) {
    if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
      LoseFocus();
    else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
      focused_ = true;
    return;
  }
  if (!focused_) return;
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // Touches arrive as touch events; SDL's mouse copies of them would double finger 0.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown_) return;
      mousePosition_ = FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      mouseDown_ = true;
      fingers::Press(0, mousePosition_);
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      mousePosition_ = FromWindowPoint(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      fingers::Move(0, mousePosition_);
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return;
      mousePosition_ = FromWindowPoint(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      mouseDown_ = false;
      fingers::Release(0, mousePosition_);
      return;
    case SDL_FINGERDOWN: {
      // A repeated down for a known touch is ignored, so the touch keeps its engine id.
      if (touchFingers_.count(e.tfinger.fingerId)) return;
      const int finger = FreeFingerId();
      touchFingers_[e.tfinger.fingerId] = finger;
      fingers::Press(finger, FromNormalised(e.tfinger.x, e.tfinger.y));
      return;
    }
    case SDL_FINGERMOTION:
      if (auto it = touchFingers_.find(e.tfinger.fingerId); it != touchFingers_.end())
        fingers::Move(it->second, FromNormalised(e.tfinger.x, e.tfinger.y));
      return;
    case SDL_FINGERUP:
      if (auto it = touchFingers_.find(e.tfinger.fingerId); it != touchFingers_.end()) {
        // Copied first, since erasing the entry invalidates the iterator.
        const int finger = it->second;
        touchFingers_.erase(it);
        fingers::Release(finger, FromNormalised(e.tfinger.x, e.tfinger.y));
      }
      return;
    case SDL_KEYDOWN:
      Key(e.key, true);
      return;
    case SDL_KEYUP:
      Key(e.key, false);
      return;
    case SDL_TEXTINPUT:
      if (EventSystem* es = EventSystem::current()) es->InjectText(e.text.text);
      return;
    default:
      return;
  }
}

void SdlInput::UpdateTextInput() {
  // Returns before textInputOn_ changes, so the flag never records a switch that SDL was not asked
  // to make.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  const bool want = focused_ && TextInputWanted();
  // SDL is called only on a change, which makes frequent calls cheap.
  if (want == textInputOn_) return;
  textInputOn_ = want;
  if (want)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

}  // namespace ng
