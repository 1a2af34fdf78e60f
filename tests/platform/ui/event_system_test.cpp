#include "platform/ui/event_system.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/ui/ui_raycaster.h"
#include "platform/ui/ui_test_helper.h"
#include "ui_fixture.h"

namespace ng::test {
namespace {

// Records the events it gets, by name.
class Probe : public Behaviour,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
 public:
  NG_CLONEABLE(Probe)
  void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
  void OnPointerClick(PointerEventData&) override { log.push_back("click"); }
  void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
  void OnDrag(PointerEventData& e) override { dragged += e.delta; }
  void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
  std::vector<std::string> log;
  Vector2 dragged;
};

class EventSystemTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas();
  }
  SceneObject* canvas = nullptr;
};

TEST_F(EventSystemTest, ClickGoesToTheTopmostRaycastTarget) {
  int lower = 0, upper = 0;
  Button* a = MakeButton(canvas, "Lower", {0, 0}, {200, 100}, &lower);
  Button* b = MakeButton(canvas, "Upper", {50, 0}, {200, 100}, &upper);
  const Vector2 overlap = ScreenOf({50, 0});

  Tap(overlap);
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 0);
  Tap(ScreenOf({-80, 0}));  // only the lower one there
  EXPECT_EQ(lower, 1);

  // A button that is not interactable still blocks the one beneath.
  b->SetInteractable(false);
  Tap(overlap);
  EXPECT_EQ(upper, 1);
  EXPECT_EQ(lower, 1);
  // Neither does one whose graphic is no raycast target, nor an inactive one.
  b->SetInteractable(true);
  b->GetComponent<Image>()->raycastTarget = false;
  Tap(overlap);
  EXPECT_EQ(lower, 2);
  b->GetComponent<Image>()->raycastTarget = true;
  b->gameObject()->SetActive(false);
  Tap(overlap);
  EXPECT_EQ(lower, 3);
  EXPECT_EQ(upper, 1);

  // Sibling order decides draw order; a higher-sorted canvas covers both.
  b->gameObject()->SetActive(true);
  b->transform()->SetAsFirstSibling();
  Tap(overlap);
  EXPECT_EQ(lower, 4);
  SceneObject* popup = MakeCanvas("Popup", 5);
  int covered = 0;
  MakeButton(popup, "Cover", {0, 0}, {400, 400}, &covered);
  Tap(overlap);
  EXPECT_EQ(covered, 1);
  EXPECT_EQ(lower, 4);
  (void)a;
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOverThePressedObjectWithoutDragging) {
  Probe* probe = Widget(canvas, "Probe", {0, 0}, {300, 300})->AddComponent<Probe>();
  const Vector2 c = ScreenOf({0, 0});

  Down(c);
  MoveTo(c + Vector2(5, 0));  // within the threshold: still a click
  Up(c + Vector2(5, 0));
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "up", "click"}));

  probe->log.clear();
  Down(c);
  MoveTo(c + Vector2(60, 0));  // a drag: no click, even back over it
  MoveTo(c + Vector2(2, 0));
  Up(c + Vector2(2, 0));
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "begin", "up", "end"}));
  EXPECT_EQ(probe->dragged, Vector2(2, 0));

  // Released over the neighbouring button, within the threshold: no click.
  int a = 0, b = 0;
  MakeButton(canvas, "A", {0, 400}, {100, 100}, &a);    // x -50..50
  MakeButton(canvas, "B", {104, 400}, {100, 100}, &b);  // x 54..154
  Down(ScreenOf({48, 400}));
  Up(ScreenOf({55, 400}));
  EXPECT_EQ(a + b, 0);
  Tap(ScreenOf({55, 400}));
  EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, DragStartsAtTheNearestDragHandlerAndCancelsThePress) {
  SceneObject* list = Widget(canvas, "List", {0, 0}, {600, 600});
  Probe* dragProbe = list->AddComponent<Probe>();
  int clicks = 0;
  Button* row = MakeButton(list, "Row", {0, 0}, {500, 100}, &clicks);
  const Vector2 c = ScreenOf({0, 0});

  Down(c);
  EXPECT_EQ(row->currentSelectionState(), SelectionState::Pressed);
  MoveTo(c + Vector2(0, 40));
  EXPECT_EQ(dragProbe->log, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(row->currentSelectionState(), SelectionState::Normal);  // the press was handed over
  Up(c + Vector2(0, 40));
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(dragProbe->log, (std::vector<std::string>{"begin", "end"}));
  EXPECT_EQ(dragProbe->dragged, Vector2(0, 40));
  EXPECT_EQ(events().deliveries().lastDragReceiver.get(), list);
}

TEST_F(EventSystemTest, PointersAreTrackedSeparatelyAndOverUiIsReported) {
  int left = 0, right = 0;
  MakeButton(canvas, "Left", {-300, 0}, {200, 200}, &left);
  MakeButton(canvas, "Right", {300, 0}, {200, 200}, &right);
  events().InjectPointerDown(ScreenOf({-300, 0}), 0);
  events().InjectPointerDown(ScreenOf({300, 0}), 1);
  events().InjectPointerUp(ScreenOf({300, 0}), 1);
  events().InjectPointerMove(ScreenOf({0, 700}), 2);
  Frames(1);
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(events().IsPointerOverGameObject(0));
  EXPECT_FALSE(events().IsPointerOverGameObject(2));
  Up(ScreenOf({-300, 0}));
  EXPECT_EQ(left, 1);
}

// Key shortcuts (Escape pressing the pause button) must see the UI as it was
// before this frame's taps; pre-update hooks see it after. The phase decides,
// not the order the hooks were added in.
TEST_F(EventSystemTest, QueuedInputIsHandledAfterTheKeyHooksAndBeforeThePreUpdateHooks) {
  int clicks = 0;
  MakeButton(canvas, "Button", {0, 0}, {200, 100}, &clicks);
  std::vector<std::string> seen;
  app.AddHook(FramePhase::PreUpdate, [&] { seen.push_back("pre-update " + std::to_string(clicks)); });
  app.AddHook(FramePhase::Keys, [&] { seen.push_back("keys " + std::to_string(clicks)); });
  events().InjectPointerDown(ScreenOf({0, 0}));
  events().InjectPointerUp(ScreenOf({0, 0}));
  Frames(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"keys 0", "pre-update 1"}));
}

TEST_F(EventSystemTest, PressWidgetClicksThroughTheEventSystem) {
  int clicks = 0;
  Button* ok = MakeButton(canvas, "OK", {0, -500}, {300, 120}, &clicks);
  SceneObject* label = ok->gameObject()->CreateChild<RectTransform>("Label");
  RT(label)->SetSizeDelta({200, 80});
  label->AddComponent<Image>();

  EXPECT_TRUE(PressWidget("Canvas/OK"));
  EXPECT_TRUE(PressWidget("Canvas/OK/Label"));  // the label bubbles up to the button
  EXPECT_EQ(clicks, 2);

  {
    LogCapture log;
    EXPECT_FALSE(PressWidget("Canvas/Missing"));
    EXPECT_TRUE(log.Contains("Canvas/Missing"));
  }
  ok->SetInteractable(false);
  EXPECT_FALSE(PressWidget("Canvas/OK"));
  ok->SetInteractable(true);

  // Covered by a panel: the press lands on the panel, not the button.
  SceneObject* panel = Widget(canvas, "Panel", {0, 0}, {1080, 1920});
  EXPECT_FALSE(PressWidget("Canvas/OK"));
  panel->SetActive(false);
  ok->gameObject()->SetActive(false);
  {
    LogCapture log;
    EXPECT_FALSE(PressWidget("Canvas/OK"));
  }
  EXPECT_EQ(clicks, 2);

  // A click whose listener destroys the button (a scene change) still counts.
  ok->gameObject()->SetActive(true);
  ok->onClick.AddListener([ok] { Destroy(ok->gameObject()); });
  EXPECT_TRUE(PressWidget("Canvas/OK"));
  EXPECT_EQ(FindObject("Canvas/OK"), nullptr);
}

TEST_F(EventSystemTest, DragWidgetDragsThroughTheEventSystem) {
  Probe* probe = Widget(canvas, "Handle", {0, 0}, {100, 100})->AddComponent<Probe>();
  EXPECT_TRUE(DragWidget("Canvas/Handle", {0, 80}));
  EXPECT_EQ(probe->dragged, Vector2(0, 80));
  EXPECT_EQ(probe->log, (std::vector<std::string>{"down", "begin", "up", "end"}));
  EXPECT_FALSE(DragWidget("Canvas/Handle", {3, 0}));  // under the threshold
}

TEST_F(EventSystemTest, RaycastAllListsHitsTopmostFirst) {
  SceneObject* back = Widget(canvas, "Back", {0, 0}, {500, 500});
  SceneObject* front = Widget(back, "Front", {0, 0}, {100, 100});
  const std::vector<RaycastResult> hits = UiRaycaster::RaycastAll(ScreenOf({0, 0}));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].gameObject.get(), front);
  EXPECT_EQ(hits[1].gameObject.get(), back);
  EXPECT_FALSE(UiRaycaster::Raycast(ScreenOf({400, 0})));
}

}  // namespace
}  // namespace ng::test
