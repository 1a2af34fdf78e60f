/*
 * Builds SDL events by hand, passes them to SdlInput::Handle, runs frames, and then checks what
 * the engine's Input class and the widgets saw. An event takes effect in the next frame, so nearly
 * every step is an event followed by Frames. Positions cross three systems on the way: window
 * points for the mouse, fractions of the window for touches, and screen points counted from the
 * view's bottom left. The fixture's helpers fill in the event fields, and its fixed geometry makes
 * the conversions easy to follow by hand.
 */
#include "platform/backend/sdl/sdl_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/input/input.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_fixture.h"

namespace ng::test {
namespace {

// A high-DPI window of 500 × 480 points (1000 × 960 pixels): the view is
// 540 × 960 pixels with bars of 230 pixels left and right.
class SdlInputTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Screen::SetSize(540, 960);
    // The view and the first size are in pixels, the last size in window points. Their ratio of 2
    // is what mouse positions are scaled by.
    input.SetGeometry({230, 0, 540, 960}, {1000, 960}, {500, 480});
  }

  // Window point of a screen point of the view.
  static Vector2 PointOf(Vector2 screen) { return {(screen.x + 230) / 2, (960 - screen.y) / 2}; }

  // Takes screen points and sends the matching window point: (100, 200) becomes (165, 380). SDL's
  // mouse fields are integers, so coordinates should be even here; an odd one would lose half a
  // point and come back one pixel off.
  void Mouse(Uint32 type, Vector2 screen, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    const Vector2 p = PointOf(screen);
    // Motion and button events keep their position in different members of the SDL_Event union.
    if (type == SDL_MOUSEMOTION) {
      e.motion.which = which;
      e.motion.x = static_cast<int>(p.x);
      e.motion.y = static_cast<int>(p.y);
    } else {
      e.button.which = which;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<int>(p.x);
      e.button.y = static_cast<int>(p.y);
    }
    input.Handle(e);
  }
  // (x, y) normalised over the whole window, as SDL reports touches.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    // A touch at (0.25, 0.75) lies at pixel (250, 720) from the window's top left. Less the 230
    // pixel bar and counted from below, that is screen point (20, 240).
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    input.Handle(e);
  }
  void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    input.Handle(e);
  }
  void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies one byte less than the buffer holds. The event starts zeroed, so the text stays
    // terminated even when it is cut.
    std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
    input.Handle(e);
  }
  void Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    input.Handle(e);
  }

  // Works on the base fixture's app, which is built before this member and destroyed after it.
  SdlInput input{app};
};

TEST_F(SdlInputTest, TheMouseIsFingerZeroInScreenPointsOfTheView) {
  Mouse(SDL_MOUSEBUTTONDOWN, {100, 200});
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 200));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));

  Mouse(SDL_MOUSEMOTION, {170, 760});
  Frames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(170, 760));
  EXPECT_EQ(Input::mousePosition(), Vector3(170, 760, 0));

  Mouse(SDL_MOUSEBUTTONUP, {170, 760});
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // A lifted finger stays in the list for the one frame that reports its end and is gone in the
  // next.
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);

  // SDL's mouse copies of touches would double the finger: they are dropped.
  Mouse(SDL_MOUSEBUTTONDOWN, {50, 50}, SDL_TOUCH_MOUSEID);
  Frames(1);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, TouchesBecomeFingersWithTheSmallestFreeIds) {
  Finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f);   // window centre: the view's centre
  Finger(SDL_FINGERDOWN, 7002, 0.25f, 1.0f);  // bottom edge, 20 pixels into the view
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(270, 480));
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(20, 0));

  Finger(SDL_FINGERMOTION, 7002, 0.25f, 0.75f);
  Finger(SDL_FINGERUP, 7001, 0.5f, 0.5f);
  Frames(1);
  // The ended touch still takes index 0 in this frame, so the held finger is found at index 1.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(20, 240));

  // The freed id 0 goes to the next touch; the held finger keeps id 1.
  Finger(SDL_FINGERDOWN, 7003, 0.5f, 0.25f);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  // Touches are listed in order of arrival, not by id: the held finger moves up to index 0 and the
  // newcomer with the lower id follows it.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).position, Vector2(270, 720));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

TEST_F(SdlInputTest, PointersReachTheWidgets) {
  MakeEventSystem();
  int clicks = 0;
  // The canvas fits the 540 × 960 screen: scale 0.5, so canvas (0, 0) is screen (270, 480).
  MakeButton(MakeCanvas(), "Play", {0, 0}, {200, 200}, &clicks);
  Mouse(SDL_MOUSEBUTTONDOWN, {270, 480});
  // Press and release go into separate frames, as in a real click.
  Frames(1);
  Mouse(SDL_MOUSEBUTTONUP, {270, 480});
  Frames(1);
  EXPECT_EQ(clicks, 1);

  // The same spot by touch: 0.5 * 1000 - 230 = 270 across and 480 up, the button's centre. The
  // mouse has been released, so the touch is the one pointer down.
  Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  Frames(1);
  Finger(SDL_FINGERUP, 5, 0.5f, 0.5f);
  Frames(1);
  EXPECT_EQ(clicks, 2);
}

TEST_F(SdlInputTest, KeysBecomeKeyCodesAndRunTheirHookInTheNextFrame) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // The keypad's Enter shares a code with Return, and a key without a code of its own, such as a
  // letter, gives None.
  const Case cases[] = {{SDLK_ESCAPE, KeyCode::Escape},    {SDLK_RETURN, KeyCode::Return},
                        {SDLK_KP_ENTER, KeyCode::Return},  {SDLK_BACKSPACE, KeyCode::Backspace},
                        {SDLK_SPACE, KeyCode::Space},      {SDLK_LEFT, KeyCode::LeftArrow},
                        {SDLK_F1, KeyCode::F1},            {SDLK_F12, KeyCode::F12},
                        {SDLK_a, KeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(KeyCodeOf(c.sdl), c.key) << SDL_GetKeyName(c.sdl);

  int pauses = 0;
  bool heldInHook = false;
  input.SetKeyHook(KeyCode::Escape, [&] {
    ++pauses;
    // Reads the key inside the hook, to show that the frame's key state is already in place when
    // hooks run.
    heldInHook = Input::GetKeyDown(KeyCode::Escape);
  });
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  EXPECT_EQ(pauses, 0);  // not between frames
  Frames(1);
  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(heldInHook);
  Key(SDL_KEYDOWN, SDLK_ESCAPE, true);  // auto-repeat
  // The repeat must not run the hook again, yet the key still counts as held.
  Frames(1);
  EXPECT_EQ(pauses, 1);
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Key(SDL_KEYUP, SDLK_ESCAPE);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(SdlInputTest, TypedTextAndEditingKeysGoToTheFocusedFieldInsteadOfHooks) {
  MakeEventSystem();
  SceneObject* o = Widget(MakeCanvas(), "Name", {0, 0}, {600, 100});
  auto* field = o->AddComponent<InputField>();
  // The qualifier is needed: inside the fixture, plain Text names the helper method that sends
  // typed text.
  field->textComponent = o->CreateChild<RectTransform>("Text")->AddComponent<ng::Text>();
  int pauses = 0;
  input.SetKeyHook(KeyCode::Escape, [&] { ++pauses; });

  Mouse(SDL_MOUSEBUTTONDOWN, {270, 480});
  Mouse(SDL_MOUSEBUTTONUP, {270, 480});
  // Focus has to be in place before text is sent, or the field would not receive it.
  Frames(2);
  ASSERT_TRUE(field->isFocused());
  Text("张三");
  // One backspace removes a whole character, here three bytes of UTF-8.
  Key(SDL_KEYDOWN, SDLK_BACKSPACE);
  Frames(1);
  EXPECT_EQ(field->text(), "张");
  Key(SDL_KEYDOWN, SDLK_BACKSPACE, true);  // held backspace keeps erasing
  // Sent after the backspace in the same frame. The result holds just the new character, so keys
  // and text are applied in the order they came; the other way round, the backspace would erase
  // this one.
  Text("李");
  Frames(1);
  EXPECT_EQ(field->text(), "李");

  // Escape ends the edit and restores the text; it is not the pause key now.
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Frames(1);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(pauses, 0);
  // The release comes first so that the next press is a new one. With the field out of focus, it
  // now reaches the hook.
  Key(SDL_KEYUP, SDLK_ESCAPE);
  Key(SDL_KEYDOWN, SDLK_ESCAPE);
  Frames(1);
  EXPECT_EQ(pauses, 1);
}

TEST_F(SdlInputTest, WithoutFocusNothingGetsThroughAndHeldInputIsCancelled) {
  MakeEventSystem();
  int clicks = 0;
  MakeButton(MakeCanvas(), "Play", {0, 0}, {200, 200}, &clicks);
  Mouse(SDL_MOUSEBUTTONDOWN, {270, 480});
  // Lands at screen point (370, 384), outside the button, which spans 220 to 320 across. Together
  // with the mouse this makes two held fingers.
  Finger(SDL_FINGERDOWN, 9, 0.6f, 0.6f);
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Frames(1);
  ASSERT_EQ(Input::touchCount(), 2);

  Window(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_FALSE(input.focused());
  Frames(1);
  // Taken away, not released: nothing held counts as a drop.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
  EXPECT_FALSE(Input::GetMouseButtonUp(0)) << "a cancelled mouse press is no button release";
  // Keys have no cancelled state, so a held key is reported as released.
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
  EXPECT_EQ(clicks, 0);  // the pointer was lifted away from the button

  // Input arriving without focus is dropped, not kept for later.
  Mouse(SDL_MOUSEBUTTONDOWN, {270, 480});
  Key(SDL_KEYDOWN, SDLK_SPACE);
  Frames(2);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));

  Window(SDL_WINDOWEVENT_FOCUS_GAINED);
  Mouse(SDL_MOUSEBUTTONDOWN, {270, 480});
  Frames(1);
  // One touch, the new press: neither the cancelled fingers nor the press made without focus come
  // back.
  EXPECT_EQ(Input::touchCount(), 1);
}

}  // namespace
}  // namespace ng::test
