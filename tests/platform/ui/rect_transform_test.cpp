/*
 * Checks how anchors, pivot, size delta and anchored position turn into a local rect, a local
 * position and world corners. Expected numbers come from a table laid out under a 400 × 200
 * parent, then from hand-built hierarchies that are resized, re-pivoted, reparented and copied.
 * Helpers build a parent and lay a child from a table row, and the comparison helpers allow a
 * small float error. Table rows 0 and 2 are reused by index in later tests, so reordering the
 * table changes what those tests compute.
 */
#include "platform/ui/rect_transform.h"

#include "platform/core/objects.h"
#include "ui_fixture.h"

namespace ng::test {
namespace {

// Takes Vector2, so world corners passed as Vector3 are compared on x and y only.
void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}
void ExpectRect(Rect a, Rect b) {
  ExpectNear(a.min(), b.min());
  ExpectNear(a.size(), b.size());
}

struct LayoutCase {
  const char* name;
  // Inputs, in the order the table's initialisers list them. Anchors and pivot are fractions, of
  // the parent's and of the own rect; the other two are in units.
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
  Rect rect;             // expected local rect
  Vector2 localPosition;  // expected, in a 400 × 200 parent centred on its pivot
};

// Parent rect (-200, -100, 400, 200).
const LayoutCase kLayouts[] = {
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {10, 20}, {-50, -25, 100, 50}, {10, 20}},
    {"bottom left", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {0, 0, 100, 50}, {-190, -80}},
    {"top right", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {-100, -50, 100, 50}, {190, 80}},
    {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}, {0, 0}},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 60}, {0, -10}, {-200, -60, 400, 60}, {0, 90}},
    {"lower half, pivot off centre", {0, 0}, {1, 0.5f}, {0.25f, 0}, {0, 0}, {5, 5}, {-100, 0, 400, 100}, {-95, -95}},
};

class RectTransformTest : public UiTest {
 protected:
  SceneObject* Parent(Vector2 size) {
    SceneObject* p = scene()->CreateObject<RectTransform>("Parent");
    RT(p)->SetSizeDelta(size);
    return p;
  }
  // Names the child after its case, which is how the resize loop finds it again, so the names in
  // the table must stay unique.
  static RectTransform* Lay(SceneObject* parent, const LayoutCase& c) {
    RectTransform* rt = RT(parent->CreateChild<RectTransform>(c.name));
    rt->SetAnchors(c.anchorMin, c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchoredPosition);
    return rt;
  }
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectInTheParent) {
  SceneObject* parent = Parent({400, 200});
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    RectTransform* rt = Lay(parent, c);
    ExpectRect(rt->rect(), c.rect);
    ExpectNear(rt->localPosition(), c.localPosition);
    ExpectNear(rt->anchoredPosition(), c.anchoredPosition);
    // Corners run bottom left, top left, top right, so index 2 is the max corner. The parent is
    // neither moved, turned nor scaled, so world corners are just the local position plus the
    // rect's corners.
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    ExpectNear(corners[0], c.localPosition + c.rect.min());
    ExpectNear(corners[2], c.localPosition + c.rect.max());
    ExpectNear(corners[1], c.localPosition + Vector2(c.rect.xMin(), c.rect.yMax()));
  }

  // A resized parent: every child keeps its anchored position and size
  // delta; stretched ones grow with it.
  RT(parent)->SetSizeDelta({600, 300});
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    auto* rt = static_cast<RectTransform*>(parent->transform()->Find(c.name));
    ExpectNear(rt->anchoredPosition(), c.anchoredPosition);
    // The parent grew by (200, 100), and a child takes the share its anchors span. "lower half"
    // spans (1, 0.5) and grows by (200, 50); point anchors span nothing and add nothing.
    const Vector2 grow = Vector2::Scale(c.anchorMax - c.anchorMin, {200, 100});
    ExpectNear(rt->rect().size(), c.rect.size() + grow);
  }
}

TEST_F(RectTransformTest, WorldCornersGoThroughScaleAndRotation) {
  SceneObject* parent = Parent({400, 200});
  parent->transform()->SetPosition({100, 0, 0});
  parent->transform()->SetEulerAngles({0, 0, 90});
  parent->transform()->SetLocalScale({2, 2, 1});
  // The centred row: its local corners are (10, 20) ± (50, 25), which is (-40, -5) and (60, 45).
  RectTransform* rt = Lay(parent, kLayouts[0]);
  Vector3 c[4];
  rt->GetWorldCorners(c);
  // Local bottom left (-40, -5) in the parent, doubled, turned a quarter.
  ExpectNear(c[0], {110, -80});
  // (60, 45) doubled is (120, 90), a quarter turn makes it (-90, 120), and the parent's x of 100
  // gives (10, 120).
  ExpectNear(c[2], {100 - 2 * 45, 2 * 60});
}

TEST_F(RectTransformTest, NestedRectsFollowAResizedAncestor) {
  SceneObject* root = Parent({400, 200});
  RectTransform* panel = RT(root->CreateChild<RectTransform>("Panel"));
  panel->SetAnchors({0, 0}, {1, 1});
  panel->SetSizeDelta({-40, -40});
  RectTransform* badge = RT(panel->gameObject()->CreateChild<RectTransform>("Badge"));
  badge->SetAnchors({1, 1}, {1, 1});
  badge->SetSizeDelta({30, 30});
  badge->SetAnchoredPosition({-15, -15});
  // The panel is 360 × 160 and centred, so the badge hangs from its top right corner at (180, 80).
  ExpectNear(badge->position(), {180 - 15, 80 - 15});

  RT(root)->SetSizeDelta({1000, 500});
  ExpectNear(badge->anchoredPosition(), {-15, -15});
  // The panel is now 960 × 460. Only the root was resized, so the badge's new position has to come
  // through the panel.
  ExpectNear(badge->position(), {480 - 15, 230 - 15});

  // Changing a pivot keeps the anchored position, so the rect moves (its
  // pivot now sits on the anchor box's corner) and the children go with it.
  panel->SetPivot({0, 0});
  ExpectNear(panel->anchoredPosition(), {0, 0});
  ExpectNear(badge->anchoredPosition(), {-15, -15});
  Vector3 c[4];
  panel->GetWorldCorners(c);
  ExpectNear(c[0], {-500, -250});
  // With its corner at (-500, -250) and a size of 960 × 460, the panel now ends at (460, 210).
  ExpectNear(badge->position(), {460 - 15, 210 - 15});
}

TEST_F(RectTransformTest, ReparentingAndCopyingKeepAnchoredPositionUnlessWorldStays) {
  SceneObject* small = Parent({100, 100});
  SceneObject* wide = Parent({1000, 100});
  wide->transform()->SetPosition({0, 500, 0});
  RectTransform* item = Lay(small, kLayouts[2]);  // top right, anchored (-10, -20)

  // False keeps the layout values and lets the world position change. The wide parent's top right
  // corner is at (500, 550), and (-10, -20) from there is (490, 530).
  item->SetParent(wide->transform(), false);
  ExpectNear(item->anchoredPosition(), {-10, -20});
  ExpectNear(item->position(), {490, 530});

  // True does the opposite: the world position stays, so the item ends up far outside the small
  // parent.
  item->SetParent(small->transform(), true);
  ExpectNear(item->position(), {490, 530});

  // A new child sits at anchored (0, 0), even under a parent whose pivot is a corner.
  RT(wide)->SetPivot({0, 0});
  ExpectNear(RT(wide->CreateChild<RectTransform>("New"))->anchoredPosition(), {0, 0});

  // A copy placed under a differently sized parent keeps the template's
  // layout: the root stretches, its right-anchored child sits at the new edge.
  SceneObject* tmpl = scene()->CreateTemplate<RectTransform>("Row");
  RT(tmpl)->SetAnchors({0, 0}, {1, 1});
  RT(tmpl)->SetSizeDelta({0, 0});
  RectTransform* tag = RT(tmpl->CreateChild<RectTransform>("Tag"));
  tag->SetAnchors({1, 0.5f}, {1, 0.5f});
  tag->SetAnchoredPosition({-10, 0});
  SceneObject* copy = Instantiate(tmpl, wide);
  auto* copyTag = static_cast<RectTransform*>(copy->transform()->Find("Tag"));
  ExpectNear(RT(copy)->rect().size(), {1000, 100});
  ExpectNear(copyTag->anchoredPosition(), {-10, 0});
  // The wide parent still sits at (0, 500), now with its pivot at the bottom left, so it covers x
  // 0..1000 and y 500..600. The middle of its right edge is (1000, 550).
  ExpectNear(copyTag->position(), {1000 - 10, 550});
}

TEST_F(RectTransformTest, OffsetsAndSizeWithCurrentAnchors) {
  SceneObject* parent = Parent({400, 200});
  RectTransform* rt = RT(parent->CreateChild<RectTransform>("Fill"));
  rt->SetAnchors({0, 0}, {1, 1});
  // Offsets run from the anchor box's corners to the rect's matching corners, so an inset at the
  // max corner is negative. The box is the whole parent: (-200, -100) + (10, 20) and (200, 100) +
  // (-30, -40) give the corners below.
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  ExpectNear(rt->offsetMin(), {10, 20});
  ExpectNear(rt->offsetMax(), {-30, -40});
  Vector3 c[4];
  rt->GetWorldCorners(c);
  ExpectNear(c[0], {-190, -80});
  ExpectNear(c[2], {170, 60});

  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_NEAR(rt->rect().width, 100, 1e-3f);
  // The anchors still span the parent's 400 units, so a width of 100 needs a size delta of 100 -
  // 400.
  EXPECT_NEAR(rt->sizeDelta().x, -300, 1e-3f);
}

}  // namespace
}  // namespace ng::test
