/*
 * Checks which 2D colliders a circle query returns, building them on scene objects and reading the
 * answer back as names in the order found, or as plain hit or miss. Most queries run with no frame
 * stepped after a change, so the query itself has to pick up new transforms, shapes, layers and
 * enabled states. Edges are probed in pairs, one circle just inside touching distance and one just
 * outside.
 */
#include "platform/physics/physics_2d.h"

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/objects.h"
#include "platform/physics/collider_2d.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class OverlapCircleTest : public EngineTest {
 protected:
  // The object is moved before the collider is added, while radius, size and offset are set by
  // callers through the returned pointer, after the collider has joined. A query must therefore
  // read those fields late.
  template <class C>
  C* Place(std::string name, Vector2 at) {
    SceneObject* o = Make(std::move(name));
    o->transform()->SetPosition(at);
    return o->AddComponent<C>();
  }
  // Keeps the order of the query's answer, so comparing against a list of names checks the order
  // as well as the members.
  static std::vector<std::string> Names(const std::vector<Collider2D*>& found) {
    std::vector<std::string> out;
    for (Collider2D* c : found) out.push_back(c->gameObject()->name());
    return out;
  }
  static bool Hits(Vector2 centre, float radius) { return !Physics2D::OverlapCircleAll(centre, radius).empty(); }
};

// Far above float rounding at the coordinates used here, yet small enough to pin down an edge.
constexpr float kEps = 1e-3f;

TEST_F(OverlapCircleTest, CircleTouchingCountsAndJustApartDoesNot) {
  Place<CircleCollider2D>("coin", {1, 2})->radius = 0.5f;
  // Query radius 3: the edge is 3.5 from the coin's centre in every direction.
  const Vector2 directions[] = {{1, 0}, {0, -1}, {0.6f, 0.8f}, {-0.8f, 0.6f}};
  // The directions have length 1 (0.6 and 0.8 give 0.36 + 0.64), so the factor is the true
  // distance between the centres.
  for (Vector2 d : directions) {
    EXPECT_TRUE(Hits(Vector2{1, 2} + d * (3.5f - kEps), 3)) << d.x << "," << d.y;
    EXPECT_FALSE(Hits(Vector2{1, 2} + d * (3.5f + kEps), 3)) << d.x << "," << d.y;
  }
  // A radius of 0 is a valid query, unlike a negative one, which is logged and finds nothing.
  EXPECT_TRUE(Hits({1, 2}, 0));  // a point inside
}

TEST_F(OverlapCircleTest, BoxesAreExactOnSidesAndCornersAndFollowRotationAndScale) {
  // Centred on the origin, the box spans x -1 to 1 and y -0.5 to 0.5.
  Place<BoxCollider2D>("wide", {0, 0})->size = {2, 1};
  struct Case {
    Vector2 centre;
    float radius;
    bool hit;
  } cases[] = {
      {{1.5f - kEps, 0}, 0.5f, true},   // right side at x 1
      {{1.5f + kEps, 0}, 0.5f, false},
      {{0, 1 - kEps}, 0.5f, true},      // top side at y 0.5
      {{0, 1 + kEps}, 0.5f, false},
      {{1.3f, 0.8f}, 0.4243f, true},    // corner (1, 0.5) is 0.42426 away
      {{1.3f, 0.8f}, 0.4241f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Hits(c.centre, c.radius), c.hit) << c.centre.x << "," << c.centre.y << " r " << c.radius;

  // Turned a quarter and scaled by a parent: the 2 x 1 box becomes 2 wide, 8 high.
  SceneObject* parent = Make("parent");
  parent->transform()->SetPosition({10, 0, 0});
  parent->transform()->SetLocalScale({2, 2, 1});
  SceneObject* tall = parent->CreateChild("tall");
  // The local 4 x 1 box turns to 1 x 4 and the parent's scale doubles it, giving x 9 to 11 and y
  // -4 to 4. A circle of radius 0.5 thus touches it up to y 4.5 and x 11.5.
  tall->transform()->SetLocalEulerAngles({0, 0, 90});
  tall->AddComponent<BoxCollider2D>()->size = {4, 1};
  EXPECT_TRUE(Hits({10, 4.5f - kEps}, 0.5f));
  EXPECT_FALSE(Hits({10, 4.5f + kEps}, 0.5f));
  EXPECT_TRUE(Hits({11.5f - kEps, 0}, 0.5f));
  EXPECT_FALSE(Hits({11.5f + kEps, 0}, 0.5f));
}

TEST_F(OverlapCircleTest, SeesCurrentPlacesOfActiveEnabledCollidersInJoiningOrder) {
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, 1).empty());  // no world yet
  Place<CircleCollider2D>("a", {0.5f, 0});
  CircleCollider2D* b = Place<CircleCollider2D>("b", {-0.5f, 0});
  // This one and the next are as near to the query as the first two, so nothing but their state
  // keeps them out.
  Place<CircleCollider2D>("c", {0, 0.5f})->gameObject()->SetActive(false);
  Place<CircleCollider2D>("d", {0, -0.5f})->SetEnabled(false);
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.2f)), (std::vector<std::string>{"a", "b"}));
  // Both found colliders are equally far away; the single-result form gives the one that joined
  // first.
  EXPECT_EQ(Physics2D::OverlapCircle({0, 0}, 0.2f)->gameObject()->name(), "a");

  // Moved, grown and offset since the last physics step: the query sees it now.
  b->transform()->SetPosition({5, 5, 0});
  b->radius = 1;
  b->offset = {0, 1};
  // The circle is now centred at (5, 6) with radius 1. This query is 0.9 from it; the next is 2.1
  // away, past the reach of 1.95, but would hit if the offset were ignored.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({5, 6.9f}, 0.95f)), std::vector<std::string>{"b"});
  EXPECT_EQ(Physics2D::OverlapCircle({5, 3.9f}, 0.95f), nullptr);

  LogCapture log;
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 0}, -1).empty());
  EXPECT_TRUE(log.Contains("negative radius"));
}

TEST_F(OverlapCircleTest, ALayerMaskSeesOnlyThoseLayersAsTheyAreNow) {
  Place<CircleCollider2D>("coin", {0, 0})->gameObject()->SetLayer(12);
  CircleCollider2D* shot = Place<CircleCollider2D>("shot", {0, 0.2f});
  shot->gameObject()->SetLayer(5);
  Place<CircleCollider2D>("odd layer", {0, -0.2f})->gameObject()->SetLayer(40);  // counts as layer 0
  // One step with the first layers and places, so that the later changes to the shot have to
  // replace something already taken in.
  Frames(1, 0.02f);
  constexpr uint32_t kCoins = 1u << 12;
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, kCoins)), std::vector<std::string>{"coin"});
  // Bit 0 of the mask finds the object on layer 40, which is outside 0 to 31.
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, kCoins | 1u)), (std::vector<std::string>{"coin", "odd layer"}));
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1).size(), 3u);
  // Moved onto the asked layer and away since the last step: seen there now.
  shot->gameObject()->SetLayer(12);
  shot->transform()->SetPosition({3, 0, 0});
  EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 0}, 1, kCoins)), std::vector<std::string>{"shot"});
  // The shot must also be gone from its old layer 5, not merely added to layer 12.
  EXPECT_TRUE(Physics2D::OverlapCircleAll({3, 0}, 1, 1u << 5).empty());
}

// A collider whose chain has not moved keeps its last placement; every way a
// chain can move must still be seen by the next query.
TEST_F(OverlapCircleTest, FollowsEveryWayAParentChainMoves) {
  struct Case {
    const char* what;
    void (*move)(SceneObject& grand, SceneObject& parent, SceneObject& other);
  } cases[] = {
      {"local position", [](SceneObject& g, SceneObject&, SceneObject&) { g.transform()->SetLocalPosition({6, 0, 0}); }},
      {"world position", [](SceneObject&, SceneObject& p, SceneObject&) { p.transform()->SetPosition({6, 0, 0}); }},
      {"translate", [](SceneObject& g, SceneObject&, SceneObject&) { g.transform()->Translate({6, 0, 0}); }},
      {"rotate", [](SceneObject& g, SceneObject&, SceneObject&) { g.transform()->Rotate({0, 0, 180}); }},
      {"world rotation",
       [](SceneObject& g, SceneObject&, SceneObject&) { g.transform()->SetRotation(Quaternion::Euler({0, 0, 180})); }},
      {"euler angles", [](SceneObject&, SceneObject& p, SceneObject&) { p.transform()->SetLocalEulerAngles({0, 0, 180}); }},
      {"scale", [](SceneObject& g, SceneObject&, SceneObject&) { g.transform()->SetLocalScale({-1, 1, 1}); }},
      {"re-parented", [](SceneObject&, SceneObject& p, SceneObject& o) { p.SetParent(&o, false); }},
  };
  for (const Case& c : cases) {
    SceneObject* grand = Make(std::string("grand ") + c.what);
    SceneObject* parent = grand->CreateChild("parent");
    SceneObject* other = Make("other");
    // Re-parenting passes false and the coin keeps its local offset of 3, so under this object it
    // lands at x 9.
    other->transform()->SetPosition({6, 0, 0});
    SceneObject* coin = parent->CreateChild("coin");
    coin->transform()->SetLocalPosition({3, 0, 0});
    coin->AddComponent<CircleCollider2D>()->radius = 0.5f;
    app.Step(0.02f);
    ASSERT_TRUE(Hits({3, 0}, 0.1f)) << c.what;
    // Asked twice before the move, so a placement kept from an earlier query is in use when the
    // chain changes.
    ASSERT_TRUE(Hits({3, 0}, 0.1f)) << c.what << ": a query with nothing moved";
    c.move(*grand, *parent, *other);
    // Shifts by 6 take the coin to x 9, half turns and the mirrored scale to x -3; either way it
    // is well clear of its old place.
    const Vector3 now = coin->transform()->position();
    EXPECT_FALSE(Hits({3, 0}, 0.1f)) << c.what;
    EXPECT_TRUE(Hits({now.x, now.y}, 0.1f)) << c.what << " at " << now.x << "," << now.y;
    // Several cases end at the same spot, so a coin left behind could make a later case pass
    // without its own being seen.
    DestroyImmediate(grand);
    DestroyImmediate(other);
  }
}

}  // namespace
}  // namespace ng::test
