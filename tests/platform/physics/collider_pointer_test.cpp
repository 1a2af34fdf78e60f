#include "platform/physics/collider_pointer.h"

#include <string>
#include <vector>

#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_fixture.h"

namespace ng::test {
namespace {

using Log = std::vector<std::string>;

// Writes every pointer event it gets as "<object> <event>".
class PointerRecorder final : public Behaviour {
 public:
  NG_CLONEABLE(PointerRecorder)
  Log* log = nullptr;
  bool destroyOnDrag = false;
  void OnMouseDown() override { Note("down"); }
  void OnMouseDrag() override {
    Note("drag");
    if (destroyOnDrag) Destroy(gameObject());
  }
  void OnMouseUp() override { Note("up"); }
  void OnMouseUpAsButton() override { Note("click"); }

 private:
  void Note(const std::string& event) { log->push_back(gameObject()->name() + " " + event); }
};

// A camera at z -10 looking along +z over the default 1080 x 1920 screen:
// 120 pixels per world unit, world (0, 0) at pixel (540, 960).
class ColliderPointerTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    SceneObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
  }
  // A unit box at `at` with a recorder.
  PointerRecorder* Box(std::string name, Vector3 at) {
    SceneObject* o = Make(std::move(name));
    o->transform()->SetPosition(at);
    o->AddComponent<BoxCollider>();
    PointerRecorder* r = o->AddComponent<PointerRecorder>();
    r->log = &log;
    return r;
  }
  static Vector2 Pixel(Vector2 world) { return world * 120 + Vector2(540, 960); }
  void Press(Vector2 world) {
    InputInjector::PressFinger(0, Pixel(world));
    Frames(1);
  }
  void Drag(Vector2 world) {
    InputInjector::MoveFinger(0, Pixel(world));
    Frames(1);
  }
  void Release() {
    InputInjector::ReleaseFinger(0);
    Frames(1);
  }

  Log log;
};

TEST_F(ColliderPointerTest, PressDragsEveryHeldFrameThenReleaseClicksAndUps) {
  PointerRecorder* weapon = Box("weapon", {0, 0, 0});
  // A second enabled behaviour hears it too; a disabled one and another object do not.
  PointerRecorder* second = weapon->gameObject()->AddComponent<PointerRecorder>();
  second->log = &log;
  PointerRecorder* off = weapon->gameObject()->AddComponent<PointerRecorder>();
  off->log = &log;
  off->SetEnabled(false);
  Box("other", {3, 0, 0});

  Press({0.2f, 0.2f});
  Frames(2);               // held still
  Drag({0.4f, 0});         // moved, still over it
  Release();
  Frames(2);               // nothing once the finger is gone
  EXPECT_EQ(log, (Log{"weapon down", "weapon down", "weapon drag", "weapon drag", "weapon drag", "weapon drag",
                      "weapon drag", "weapon drag", "weapon click", "weapon click", "weapon up", "weapon up"}));
}

TEST_F(ColliderPointerTest, PressGoesToTheNearestBoxAndMissesGoNowhere) {
  Box("back", {0, 0, 4});
  Box("front", {0.3f, 0, 0});
  Press({0, 0});
  Release();
  Press({-0.4f, 0});  // only the back box is there
  Release();
  Press({2, 0});      // empty space; dragging onto a box later does not press it
  Drag({0, 0});
  Release();
  EXPECT_EQ(log, (Log{"front down", "front click", "front up", "back down", "back click", "back up"}));
}

TEST_F(ColliderPointerTest, ClickOnlyWhenReleasedOverThePressedBox) {
  struct Case {
    const char* name;
    Vector2 releaseAt;
    Log expected;
  } cases[] = {
      {"over it", {-0.5f, 0.3f}, {"a down", "a drag", "a click", "a up"}},
      {"off every box", {2, 2}, {"a down", "a drag", "a up"}},
      {"over a box in front of it", {-1, 0}, {"a down", "a drag", "a up"}},
  };
  Box("a", {-0.7f, 0, 2});  // x -1.2..-0.2
  Box("b", {-1.3f, 0, 0});  // x -1.8..-0.8, in front of a
  for (const Case& c : cases) {
    log.clear();
    Press({-0.4f, 0});  // a alone
    Drag(c.releaseAt);
    Release();
    std::erase_if(log, [](const std::string& e) { return e.starts_with("b "); });
    EXPECT_EQ(log, c.expected) << c.name;
  }
}

TEST_F(ColliderPointerTest, WidgetInFrontTakesThePress) {
  Box("weapon", {0, 0, 0});
  MakeEventSystem();
  SceneObject* panel = Widget(MakeCanvas(), "panel", {0, 0}, {100, 100});
  Press({0, 0});
  Release();
  EXPECT_EQ(log, Log{});

  panel->SetActive(false);
  Press({0, 0});
  Release();
  EXPECT_EQ(log, (Log{"weapon down", "weapon click", "weapon up"}));
}

TEST_F(ColliderPointerTest, DestroyedPressedObjectEndsThePressQuietly) {
  PointerRecorder* doomed = Box("doomed", {0, 0, 0});
  doomed->destroyOnDrag = true;
  Press({0, 0});
  Frames(3);
  Release();
  EXPECT_EQ(log, (Log{"doomed down", "doomed drag"}));

  // The next press starts afresh on what is there now.
  log.clear();
  Box("next", {0, 0, 0});
  Press({0, 0});
  Release();
  EXPECT_EQ(log, (Log{"next down", "next click", "next up"}));
}

TEST_F(ColliderPointerTest, CancelledTouchUpsWithoutClick) {
  Box("weapon", {0, 0, 0});
  Press({0, 0});
  InputInjector::CancelFinger(0);
  Frames(2);
  EXPECT_EQ(log, (Log{"weapon down", "weapon up"}));
}

}  // namespace
}  // namespace ng::test
