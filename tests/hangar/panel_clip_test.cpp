/*
 * Checks two links between the weapon panel and its contents: the clip rectangle that a panel
 * copy's material receives from the scroll view, and the forwarding of drags that begin on a
 * button to the surrounding ScrollRect. The first uses the fixture's canvas and pointer, the
 * second builds its own scroll view and calls the drag handlers directly.
 */
#include <gtest/gtest.h>

#include "hangar/button_on_scoll_view.h"
#include "hangar/hangar_fixture.h"
#include "hangar/obj_on_scroll_clip.h"

namespace ng::test {
namespace {

class PanelClipTest : public HangarTest {
 protected:
  Vector4 Area(SceneObject* o) { return o->GetComponent<MeshRenderer>()->material().GetVector("_Area"); }
};

TEST_F(PanelClipTest, APanelCopyIsClippedToTheScrollViewExceptWhileDragged) {
  // The scroll view: 4 × 3 around (1, -6).
  auto* view = static_cast<RectTransform*>(hangar->ScrollView->transform());
  view->SetSizeDelta({4, 3});
  view->SetPosition({1, -6, 0});
  SceneObject* copy = PanelCopy();
  copy->GetComponent<ObjOnScrollClip>()->Clip();
  // The order is min x, min y, max x, max y: 1 ∓ 2 gives -1 and 3, and -6 ∓ 1.5 gives -7.5 and
  // -4.5.
  EXPECT_EQ(Area(copy), Vector4(-1, -7.5f, 3, -4.5f));

  PressAndDrag(copy, {0, 5, 0});
  EXPECT_LT(Area(copy).x, -1000) << "dragged out of the panel, it stays visible";
  EXPECT_GT(Area(copy).w, 1000);
  Release();  // off the frame: back in its slot
  EXPECT_EQ(Area(copy), Vector4(-1, -7.5f, 3, -4.5f));
}

TEST_F(PanelClipTest, ADragOnAPanelButtonScrollsThePanel) {
  SceneObject* view = scene()->CreateObject<RectTransform>("ScrollView");
  auto* scroll = view->AddComponent<ScrollRect>();
  SceneObject* content = view->CreateChild<RectTransform>("Content");
  static_cast<RectTransform*>(content->transform())->SetSizeDelta({1000, 100});
  scroll->content = static_cast<RectTransform*>(content->transform());
  scroll->vertical = false;
  // Unrestricted movement keeps the content's bounds from limiting the drag.
  scroll->movementType = ScrollRect::MovementType::Unrestricted;
  SceneObject* button = content->CreateChild<RectTransform>("w1")->CreateChild<RectTransform>("Button");
  auto* passThrough = button->AddComponent<ButtonOnScollView>();
  // The button needs a frame to find the ScrollRect among its ancestors.
  Frames(1);
  ASSERT_EQ(passThrough->scrollRect.get(), scroll);

  const Vector2 before = scroll->content->anchoredPosition();
  PointerEventData e;
  e.position = {100, 100};
  e.pressPosition = e.position;
  passThrough->OnBeginDrag(e);
  e.position = {60, 100};
  e.delta = {-40, 0};
  passThrough->OnDrag(e);
  passThrough->OnEndDrag(e);
  EXPECT_LT(scroll->content->anchoredPosition().x, before.x);
  // The drag is purely horizontal and vertical scrolling is off, so y must stay exactly equal.
  EXPECT_EQ(scroll->content->anchoredPosition().y, before.y);
}

}  // namespace
}  // namespace ng::test
