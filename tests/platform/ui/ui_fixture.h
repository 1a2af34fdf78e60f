// Shared set-up for widget tests: the default 1080 × 1920 screen, an overlay
// canvas at scale 1 (canvas units = pixels, origin at the screen centre), an
// event system, and pointer gestures that run frames.
#pragma once

#include <string>

#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace ng::test {

inline RectTransform* RT(SceneObject* o) { return static_cast<RectTransform*>(o->transform()); }

class UiTest : public EngineTest {
 protected:
  void SetUp() override { Screen::Reset(); }
  void TearDown() override { Screen::Reset(); }

  SceneObject* MakeCanvas(std::string name = "Canvas", int sortingOrder = 0) {
    SceneObject* o = scene()->CreateObject<RectTransform>(std::move(name));
    o->AddComponent<CanvasScaler>();
    o->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    return o;
  }
  EventSystem* MakeEventSystem() { return Make("EventSystem")->AddComponent<EventSystem>(); }

  // A centre-anchored child at `pos` (canvas units from the parent's centre)
  // of `size`, with an Image as raycast target.
  SceneObject* Widget(SceneObject* parent, std::string name, Vector2 pos, Vector2 size) {
    SceneObject* o = parent->CreateChild<RectTransform>(std::move(name));
    RT(o)->SetSizeDelta(size);
    RT(o)->SetAnchoredPosition(pos);
    o->AddComponent<Image>();
    return o;
  }
  Button* MakeButton(SceneObject* parent, std::string name, Vector2 pos, Vector2 size, int* clicks) {
    Button* b = Widget(parent, std::move(name), pos, size)->AddComponent<Button>();
    b->onClick.AddListener([clicks] { ++*clicks; });
    return b;
  }

  // Screen point of a canvas point on the default overlay canvas.
  static Vector2 ScreenOf(Vector2 canvasPoint) { return canvasPoint + Vector2(540, 960); }

  EventSystem& events() { return *EventSystem::current(); }
  void Down(Vector2 screen) {
    events().InjectPointerDown(screen);
    Frames(1);
  }
  void MoveTo(Vector2 screen) {
    events().InjectPointerMove(screen);
    Frames(1);
  }
  void Up(Vector2 screen) {
    events().InjectPointerUp(screen);
    Frames(1);
  }
  void Tap(Vector2 screen) {
    events().InjectPointerDown(screen);
    events().InjectPointerUp(screen);
    Frames(1);
  }
};

}  // namespace ng::test
