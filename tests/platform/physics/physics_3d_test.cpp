/*
 * Checks overlap and ray queries against 3D box colliders set on scene objects. The queries run
 * straight after objects are placed, scaled, turned or switched off, without a frame in between.
 * Overlap answers are compared as ordered lists of names, while rays are checked for the box met
 * and the distance to it. The last test runs two apps side by side to show that each query answers
 * for the app that is current.
 */
#include <string>
#include <vector>

#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

constexpr float kEps = 1e-3f;

class BoxQueryTest : public EngineTest {
 protected:
  BoxCollider* Place(std::string name, Vector3 at, Vector3 size = {1, 1, 1}, SceneObject* parent = nullptr) {
    SceneObject* o = parent ? parent->CreateChild(std::move(name)) : Make(std::move(name));
    // Set in world space after parenting, so the place given holds even under a moved and scaled
    // parent.
    o->transform()->SetPosition(at);
    BoxCollider* box = o->AddComponent<BoxCollider>();
    box->size = size;
    return box;
  }
  static std::vector<std::string> NamesOf(const std::vector<BoxCollider*>& found) {
    std::vector<std::string> out;
    for (BoxCollider* c : found) out.push_back(c->gameObject()->name());
    return out;
  }
  // Takes half extents, whereas a collider's size is its full extent: a half of 1 matches a size
  // of 2.
  static std::vector<std::string> Overlapping(Vector3 centre, Vector3 half) {
    return NamesOf(Physics::OverlapBox(centre, half));
  }
};

using Names = std::vector<std::string>;

TEST_F(BoxQueryTest, OverlapCountsTouchingFacesOnEveryAxisAndFollowsScale) {
  // 2 x 1 x 4 at (1, 0, 0): x 0..2, y -0.5..0.5, z -2..2.
  Place("wide", {1, 0, 0}, {2, 1, 4});
  // A parent scale 2 and an own centre offset: 1 x 1 x 1 at local (0.5, 0, 0)
  // becomes x 10..12, y -1..1, z -1..1.
  SceneObject* parent = Make("parent");
  parent->transform()->SetLocalScale({2, 2, 2});
  parent->transform()->SetPosition({10, 0, 0});
  // The child sits exactly on its parent, so its centre offset alone shifts the box: 0.5 times
  // scale 2 moves the middle to x 11.
  Place("scaled", {10, 0, 0}, {1, 1, 1}, parent)->center = {0.5f, 0, 0};

  struct Case {
    Vector3 centre, half;
    Names found;
  } cases[] = {
      {{3, 0, 0}, {1, 1, 1}, {"wide"}},                // faces meet at x 2
      {{3 + kEps, 0, 0}, {1, 1, 1}, {}},
      {{1, 1, 0}, {1, 0.5f, 1}, {"wide"}},             // at y 0.5
      {{1, 1 + kEps, 0}, {1, 0.5f, 1}, {}},
      {{1, 0, -3}, {1, 1, 1}, {"wide"}},               // at z -2
      {{1, 0, -3 - kEps}, {1, 1, 1}, {}},
      {{9.5f, 0, 0}, {0.5f, 0.5f, 0.5f}, {"scaled"}},  // x 9..10 meets 10
      {{9.5f - kEps, 0, 0}, {0.5f, 0.5f, 0.5f}, {}},
      {{11, 1.5f, 0}, {0.1f, 0.5f, 0.1f}, {"scaled"}},  // top at y 1
      {{11, 1.5f + kEps, 0}, {0.1f, 0.5f, 0.1f}, {}},
      {{6, 0, 0}, {6, 1, 1}, {"wide", "scaled"}},     // spans both, in joining order
  };
  for (const Case& c : cases)
    EXPECT_EQ(Overlapping(c.centre, c.half), c.found) << c.centre.x << "," << c.centre.y << "," << c.centre.z;
}

TEST_F(BoxQueryTest, TurnedObjectGetsTheBoxAroundItsCorners) {
  BoxCollider* box = Place("turned", {0, 0, 0}, {4, 2, 1});
  // The box now spans x -1 to 1 and y -2 to 2. Unturned, the two checks below would come out the
  // other way round.
  box->transform()->SetEulerAngles({0, 0, 90});  // now 2 wide, 4 high
  EXPECT_EQ(Overlapping({0, 2.5f - kEps, 0}, {0.5f, 0.5f, 0.5f}), Names{"turned"});
  EXPECT_EQ(Overlapping({1.5f + kEps, 0, 0}, {0.5f, 0.5f, 0.5f}), Names{});
}

TEST_F(BoxQueryTest, InactiveDisabledAndDestroyedBoxesAreNotFoundUntilBack) {
  BoxCollider* hidden = Place("hidden", {0, 0, 0});
  BoxCollider* off = Place("off", {0, 0, 0});
  BoxCollider* gone = Place("gone", {0, 0, 0});
  SceneObject* parent = Make("parent");
  Place("child", {0, 0, 0}, {1, 1, 1}, parent);
  const Vector3 c{0, 0, 0}, h{1, 1, 1};
  EXPECT_EQ(Overlapping(c, h), (Names{"hidden", "off", "gone", "child"}));

  // Four ways to drop out: the object inactive, the component disabled, destroyed, or a parent
  // inactive.
  hidden->gameObject()->SetActive(false);
  off->SetEnabled(false);
  DestroyImmediate(gone);
  parent->SetActive(false);
  EXPECT_EQ(Overlapping(c, h), Names{});

  off->SetEnabled(true);
  parent->SetActive(true);
  hidden->gameObject()->SetActive(true);
  // A box that returns joins at the end, so the order follows the coming back and not the
  // creation.
  EXPECT_EQ(Overlapping(c, h), (Names{"off", "child", "hidden"}));
}

TEST_F(BoxQueryTest, RayMeetsTheNearestBoxAlongItsDirectionOrNone) {
  // Joined far first, so order alone would pick the wrong one.
  Place("far", {0, 0, 5});
  // Spans x -0.2 to 0.8, so the ray at x 0 still meets it, on its face at z 0.5, which is 10.5
  // from the start at z -10.
  Place("near", {0.3f, 0, 1});
  const Ray forward{{0, 0, -10}, {0, 0, 1}};
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(forward, hit));
  EXPECT_EQ(hit.collider->gameObject()->name(), "near");
  EXPECT_NEAR(hit.distance, 10.5f, kEps);
  EXPECT_NEAR(hit.point.z, 0.5f, kEps);

  // At x 0.9 the ray passes the near box, which ends at 0.8, and the far one, which ends at 0.5.
  EXPECT_FALSE(Physics::Raycast({{0.9f, 0, -10}, {0, 0, 1}}, hit)) << "beside both";
  EXPECT_FALSE(Physics::Raycast(forward, hit, 10.4f)) << "short of the near box";
  // A start inside a box counts as a hit at distance 0.
  ASSERT_TRUE(Physics::Raycast({{0, 0, 1}, {0, 0, 1}}, hit)) << "from inside";
  EXPECT_EQ(hit.collider->gameObject()->name(), "near");
  EXPECT_FLOAT_EQ(hit.distance, 0);
  // Nearest is measured along the ray: going down from z 20, the far box comes first at z 5.5.
  ASSERT_TRUE(Physics::Raycast({{0, 0, 20}, {0, 0, -1}}, hit)) << "from behind";
  EXPECT_EQ(hit.collider->gameObject()->name(), "far");
}

TEST_F(BoxQueryTest, TwoAppsSeeOnlyTheirOwnBoxes) {
  Place("mine", {0, 0, 0});
  // Starts at 0, so expecting 1 later also proves that the hook ran.
  size_t seenByFirst = 0;
  {
    // The new app becomes the current one, so the scene and the queries below belong to it.
    App other;
    SceneManager::activeScene()->CreateObject("theirs")->AddComponent<BoxCollider>();
    EXPECT_EQ(Overlapping({0, 0, 0}, {1, 1, 1}), Names{"theirs"});
    // The hook runs inside the first app's step, when that app is current again although the other
    // still exists.
    app.AddHook(FramePhase::PreUpdate, [&] { seenByFirst = Physics::OverlapBox({0, 0, 0}, {1, 1, 1}).size(); });
    app.Step(1.0f / 60);
    EXPECT_EQ(seenByFirst, 1u);
  }
  EXPECT_EQ(Overlapping({0, 0, 0}, {1, 1, 1}), Names{"mine"});
}

}  // namespace
}  // namespace ng::test
