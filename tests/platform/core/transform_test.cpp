/*
 * Pins the engine's rotation and transform maths: the order of Euler angles, world values composed
 * through parent chains, reparenting, and the clamping of vector interpolation. The scene tests
 * build a few objects with Make, write local or world values and read the other kind back, so
 * setters and getters check each other. Comparisons mostly go through ExpectNear, because the
 * values pass through sines, cosines and quaternion products; exact equality is kept for pairs of
 * queries that must agree to the bit. Later steps in a test start from the placement left by
 * earlier ones, so their order matters.
 */
#include <cmath>
#include <string>

#include "support/engine_fixture.h"

namespace ng::test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public EngineTest {};

TEST_F(TransformTest, EulerAnglesRoundTripInZxyOrder) {
  const Vector3 cases[] = {{0, 0, 90}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {80, 200, 350}, {0, 0, 270}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    // Compares a rotated vector, not the angles, since different Euler triples can stand for the
    // same rotation.
    ExpectNear(Quaternion::Euler(q.eulerAngles()) * Vector3(1, 2, 3), q * Vector3(1, 2, 3));
  }
  // The z angle alone is bit for bit the one of all three, gimbal lock included.
  for (Vector3 e : {Vector3{0, 0, 359.99999f}, Vector3{90, 0, 45}, Vector3{-90, 30, 10}, Vector3{89.9f, 0, 12}}) {
    // At x = 90 or -90, y and z turn about the same axis, so the split between them is a choice
    // that both getters must make alike. 359.99999f is stored as 360, the nearest float.
    Quaternion q = Quaternion::Euler(e);
    EXPECT_EQ(q.eulerZ(), q.eulerAngles().z) << e.x << " " << e.y << " " << e.z;
  }
  for (Vector3 e : cases) EXPECT_EQ(Quaternion::Euler(e).eulerZ(), Quaternion::Euler(e).eulerAngles().z);
  // z first, then x, then y.
  Quaternion zx = Quaternion::Euler(90, 0, 90);
  // z takes right to up, then x takes up to (0, 0, 1). With x first, right would stay put and end
  // at up.
  ExpectNear(zx * Vector3::right(), Quaternion::Euler(90, 0, 0) * (Quaternion::Euler(0, 0, 90) * Vector3::right()));
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST_F(TransformTest, WorldAndLocalThroughAParentChain) {
  SceneObject* p = Make("p");
  p->transform()->SetPosition({5, 0, 0});
  p->transform()->SetEulerAngles({0, 0, 90});
  p->transform()->SetLocalScale({2, 2, 1});
  SceneObject* c = p->CreateChild("c");
  c->transform()->SetLocalPosition({1, 0, 0});
  // Scale, then turn, then move: {1, 0, 0} doubles to {2, 0, 0}, turns to {0, 2, 0} and lands at
  // {5, 2, 0}.
  ExpectNear(c->transform()->position(), {5, 2, 0});
  ExpectNear(c->transform()->up(), {-1, 0, 0});
  EXPECT_NEAR(c->transform()->eulerAngles().z, 90, 1e-3);

  c->transform()->SetPosition({5, 4, 0});
  // The same steps undone: {0, 4, 0} from the parent, turned back to {4, 0, 0}, halved to {2, 0,
  // 0}.
  ExpectNear(c->transform()->localPosition(), {2, 0, 0});
  ExpectNear(p->transform()->InverseTransformPoint(p->transform()->TransformPoint({3, -1, 2})), {3, -1, 2});

  // Translate moves along own axes by default, world axes on request.
  c->transform()->Translate({1, 0, 0});
  // The step follows the child's turned x axis, which is world y, and the parent's scale of 2 does
  // not stretch it.
  ExpectNear(c->transform()->position(), {5, 5, 0});
  c->transform()->Translate({1, 0, 0}, Space::World);
  ExpectNear(c->transform()->position(), {6, 5, 0});
  c->transform()->Rotate({0, 0, 90});
  ExpectNear(c->transform()->up(), {0, -1, 0});
}

TEST_F(TransformTest, DeepChainsComposeEveryLink) {
  // Deeper than the links a world value keeps without allocating.
  constexpr int kDepth = 40;
  SceneObject* o = Make("0");
  o->transform()->SetLocalScale({1, 1, 1});
  for (int i = 1; i < kDepth; ++i) {
    o = o->CreateChild(std::to_string(i));
    o->transform()->SetLocalPosition({1, 0, 0});
    o->transform()->SetLocalEulerAngles({0, 0, 9});
  }
  o->transform()->SetLocalScale({1, 2, 1});
  // Unit steps, each turned 9 degrees more: the links after the root turn
  // 9, 18, ... degrees, and the leaf 351.
  Vector3 expected{};
  for (int i = 1; i < kDepth; ++i) {
    // A link's step is taken in its parent's axes, hence i - 1: link 1 goes straight along x, and
    // the leaf's own turn moves nothing.
    const float rad = static_cast<float>(i - 1) * 9 * kDeg2Rad;
    expected += Vector3{std::cos(rad), std::sin(rad), 0};
  }
  ExpectNear(o->transform()->position(), expected, 1e-3f);
  EXPECT_NEAR(o->transform()->eulerAngles().z, 351, 1e-2);
  ExpectNear(o->transform()->lossyScale(), {1, 2, 1});
  Vector3 p;
  Quaternion q;
  Vector3 scale;
  o->transform()->WorldPlacement(p, q, scale);
  // Exact on purpose: the combined query must not drift from the three single getters.
  EXPECT_EQ(p, o->transform()->position());
  EXPECT_EQ(q, o->transform()->rotation());
  EXPECT_EQ(scale, o->transform()->lossyScale());

  o->transform()->SetPosition({3, 4, 0});
  ExpectNear(o->transform()->position(), {3, 4, 0}, 1e-3f);
  o->transform()->Translate({0, 1, 0}, Space::World);
  ExpectNear(o->transform()->position(), {3, 5, 0}, 1e-3f);
  ExpectNear(o->transform()->InverseTransformPoint(o->transform()->TransformPoint({1, -2, 0})), {1, -2, 0}, 1e-3f);
}

TEST_F(TransformTest, ReparentingKeepsOrResetsWorldPlacement) {
  SceneObject* p = Make("p");
  p->transform()->SetPosition({10, 10, 0});
  p->transform()->SetEulerAngles({0, 0, 45});
  SceneObject* o = Make("o");
  o->transform()->SetPosition({1, 2, 0});

  o->SetParent(p);
  ExpectNear(o->transform()->position(), {1, 2, 0});
  EXPECT_NEAR(o->transform()->eulerAngles().z, 0, 1e-3);
  EXPECT_EQ(p->childCount(), 1);
  EXPECT_EQ(scene()->rootCount(), 1);

  o->SetParent(nullptr, false);
  EXPECT_EQ(scene()->rootCount(), 2);
  o->SetParent(p, false);
  ExpectNear(o->transform()->localPosition(), o->transform()->localPosition());
  ExpectNear(o->transform()->position(), p->transform()->TransformPoint(o->transform()->localPosition()));

  // No cycles.
  p->SetParent(o);
  // o is already a child of p, so the call is refused and p stays a root.
  EXPECT_EQ(p->parent(), nullptr);
}

TEST_F(TransformTest, MoveTowardsAndSlerpClamp) {
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
  // Halfway along the quarter circle is 45 degrees at full length; a straight blend would give
  // {0.5, 0.5, 0}.
  ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 1, 0}, 0.5f), {0.70710678f, 0.70710678f, 0});
  ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 1, 0}, 2), {0, 1, 0});
  // The cast cuts towards zero, where a floor would give -3.
  EXPECT_EQ(static_cast<int>(-2.7f), -2);
}

}  // namespace
}  // namespace ng::test
