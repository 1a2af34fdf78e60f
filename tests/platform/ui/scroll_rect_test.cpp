#include "platform/ui/scroll_rect.h"

#include <string>

#include "platform/ui/mask.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/ui_test_helper.h"
#include "ui_fixture.h"

namespace ng::test {
namespace {

// A 400 × 400 viewport at the screen centre (x 340..740, y 760..1160) over a
// content 1200 high with twelve 100-high rows, top-aligned.
class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    SceneObject* canvas = MakeCanvas();
    SceneObject* s = Widget(canvas, "Scroll", {0, 0}, {400, 400});
    scroll = s->AddComponent<ScrollRect>();
    RectTransform* viewport = RT(s->CreateChild<RectTransform>("Viewport"));
    viewport->SetAnchors({0, 0}, {1, 1});
    viewport->SetSizeDelta({0, 0});
    content = RT(viewport->gameObject()->CreateChild<RectTransform>("Content"));
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({400, 1200});
    content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 12; ++i) {
      SceneObject* row = content->gameObject()->CreateChild<RectTransform>("Row" + std::to_string(i));
      RT(row)->SetAnchors({0.5f, 1}, {0.5f, 1});
      RT(row)->SetPivot({0.5f, 1});
      RT(row)->SetSizeDelta({380, 100});
      RT(row)->SetAnchoredPosition({0, -100.0f * i});
      row->AddComponent<Image>();
      row->AddComponent<Button>()->onClick.AddListener([this, i] { clicked = i; });
    }
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
  }
  // Press at the viewport centre, pass the drag threshold, then drag by `delta`.
  void Drag(Vector2 delta, bool release = true) {
    const Vector2 c{540, 960};
    const Vector2 start = c + Vector2(delta.x > 0 ? 10.0f : delta.x < 0 ? -10.0f : 0,
                                      delta.y > 0 ? 10.0f : delta.y < 0 ? -10.0f : 0);
    Down(c);
    MoveTo(start);
    MoveTo(start + delta);
    if (release) Up(start + delta);
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicked = -1;
};

TEST_F(ScrollRectTest, DragMovesTheContentByThePointerWithinItsBounds) {
  int changes = 0;
  scroll->onValueChanged.AddListener([&](Vector2) { ++changes; });
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);

  Drag({0, 300});
  EXPECT_NEAR(content->anchoredPosition().y, 300, 1e-3f);
  EXPECT_EQ(clicked, -1);  // the row under the press did not click
  EXPECT_GT(changes, 0);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.0f / 800, 1e-4f);

  Drag({0, 1000});
  EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3f);  // the bottom end
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
  Drag({0, -2000});
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);  // the top end

  // Horizontal off: a diagonal drag moves only y, even with wider content.
  content->SetSizeDelta({800, 1200});
  Drag({-150, 150});
  EXPECT_EQ(content->anchoredPosition().x, 0);
  EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3f);
  scroll->horizontal = true;
  Drag({-300, 0});
  EXPECT_NEAR(content->anchoredPosition().x, -200, 1e-3f);

  scroll->SetNormalizedPosition({1, 1});
  EXPECT_NEAR(content->anchoredPosition().x, -200, 1e-3f);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 1e-3f);
}

TEST_F(ScrollRectTest, RowsScrolledOutOfTheViewportAreClippedAndCannotBeHit) {
  EXPECT_EQ(scroll->clipRect(), Rect(340, 760, 400, 400));
  EXPECT_FALSE(ClipRectOf(*scroll->gameObject()));  // only what is under the viewport
  Drag({0, 300});
  // Row0 now sits above the viewport, Row3 at its top.
  SceneObject* row0 = content->gameObject()->Find("Row0");
  const Rect r0 = RectTransformUtility::ScreenRect(*RT(row0));
  EXPECT_NEAR(r0.center().y, 1410, 1e-2f);
  EXPECT_EQ(*ClipRectOf(*row0), scroll->clipRect());
  Tap(r0.center());
  EXPECT_EQ(clicked, -1);
  EXPECT_FALSE(PressWidget("Canvas/Scroll/Viewport/Content/Row0"));
  EXPECT_TRUE(PressWidget("Canvas/Scroll/Viewport/Content/Row3"));
  EXPECT_EQ(clicked, 3);

  // Without the scroll view's clipping the row is hit; a mask clips the same way.
  scroll->SetEnabled(false);
  Tap(r0.center());
  EXPECT_EQ(clicked, 0);
  scroll->viewRect()->gameObject()->AddComponent<RectMask2D>();
  clicked = -1;
  Tap(r0.center());
  EXPECT_EQ(clicked, -1);
}

TEST_F(ScrollRectTest, ElasticSpringsBackAndInertiaCarriesOn) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  Drag({0, -200}, false);
  const float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, -50);  // past the top, with resistance
  EXPECT_GT(pulled, -200);
  Up({540, 750});
  Frames(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

  scroll->movementType = ScrollRect::MovementType::Clamped;
  scroll->inertia = true;
  Down({540, 960});
  MoveTo({540, 970});
  MoveTo({540, 1070});
  MoveTo({540, 1170});
  Up({540, 1170});
  const float released = content->anchoredPosition().y;
  EXPECT_GE(released, 200);  // the release frame already coasts
  Frames(10);
  EXPECT_GT(content->anchoredPosition().y, released + 50);
  Frames(600);
  EXPECT_LE(content->anchoredPosition().y, 800 + 1e-3f);
  EXPECT_EQ(scroll->velocity(), Vector2());
}

}  // namespace
}  // namespace ng::test
