// Turns SDL events into the engine's input: the mouse is finger 0 and
// SDL touches are further fingers (both also reach the UI event system as
// pointers), keys become KeyCodes, typed text and the editing keys go to the
// focused input field. Positions are screen points of the letterboxed view.
//
// While the window has no focus nothing gets through, and what was held
// when focus left is released (pointers away from every widget, so no
// button is clicked by it).
#pragma once

#include <SDL.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/core/math.h"
#include "platform/input/input.h"

namespace ng {

class App;

// KeyCode::None for keys the engine does not model.
KeyCode KeyCodeOf(SDL_Keycode key);

class SdlInput {
 public:
  // Key hooks run in `app`'s key phase, before the UI handles its input.
  explicit SdlInput(App& app);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Where the view lies in the render target, and the target's size in
  // pixels and in window points (they differ on high-DPI screens).
  void SetGeometry(const SDL_Rect& view, Vector2 targetPixels, Vector2 windowPoints);
  // Feeds one event; window focus events pause and resume input.
  void Handle(const SDL_Event& e);
  // Calls `hook` in the next frame after `key` is pressed (not repeats, not
  // while an input field takes the keys). One hook per key; empty removes it.
  void SetKeyHook(KeyCode key, std::function<void()> hook);
  bool focused() const { return focused_; }
  // Starts or stops the platform's text input as the focused field wants
  // (a no-op without an SDL video subsystem).
  void UpdateTextInput();

 private:
  void LoseFocus();
  Vector2 FromWindowPoint(float x, float y) const;
  Vector2 FromNormalised(float x, float y) const;
  // The smallest finger id not in use.
  int FreeFingerId() const;
  void Key(const SDL_KeyboardEvent& e, bool down);

  App& app_;
  int hookId_ = 0;
  SDL_Rect view_{0, 0, 1, 1};
  Vector2 pixelsPerPoint_{1, 1};
  Vector2 targetPixels_{1, 1};
  bool focused_ = true;
  bool mouseDown_ = false;
  Vector2 mousePosition_;
  std::map<SDL_FingerID, int> touchFingers_;  // SDL finger -> engine finger id
  std::vector<KeyCode> heldKeys_;
  std::map<KeyCode, std::function<void()>> keyHooks_;
  std::vector<KeyCode> pendingHooks_;
  bool textInputOn_ = false;
};

}  // namespace ng
