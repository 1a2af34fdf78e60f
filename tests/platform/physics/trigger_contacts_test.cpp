#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

using Events = std::vector<std::string>;

// Records "<fixed step> enter|stay|exit <other object>"; an optional action
// runs after each enter.
class ContactLog : public Behaviour {
 public:
  NG_CLONEABLE(ContactLog)
  Events events;
  std::function<void(Collider2D& other)> onEnter;

  void OnTriggerEnter2D(Collider2D& other) override {
    Note("enter", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay2D(Collider2D& other) override { Note("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Note("exit", other); }

 private:
  void Note(const char* what, Collider2D& other) {
    events.push_back(std::to_string(App::current()->clock().fixedStepCount) + " " + what + " " +
                     other.gameObject()->name());
  }
};

class TriggerContactsTest : public EngineTest {
 protected:
  // One fixed step per frame.
  void Steps(int n) { Frames(n, 0.02f); }

  SceneObject* Body(std::string name, Vector2 at, float radius = 0.5f, bool rigid = false) {
    SceneObject* o = Make(std::move(name));
    o->transform()->SetPosition(at);
    o->AddComponent<CircleCollider2D>()->radius = radius;
    if (rigid) o->AddComponent<Rigidbody2D>();
    return o;
  }
  static ContactLog* Log(SceneObject* o) { return o->GetComponent<ContactLog>(); }
  static Events Take(SceneObject* o) { return std::exchange(Log(o)->events, {}); }
};

TEST_F(TriggerContactsTest, MovingShotEntersStaysAndExitsOnBothObjects) {
  SceneObject* enemy = Body("enemy", {0, 0});
  enemy->AddComponent<ContactLog>();
  auto* quiet = enemy->AddComponent<ContactLog>();
  quiet->SetEnabled(false);

  // Copied from a template, as the game fires shots; the template stays out.
  SceneObject* shotTemplate = scene()->CreateTemplate("shot");
  shotTemplate->transform()->SetPosition({0, -2, 0});
  shotTemplate->AddComponent<CircleCollider2D>()->radius = 0.25f;
  shotTemplate->AddComponent<Rigidbody2D>()->SetVelocity({0, 10});
  shotTemplate->AddComponent<ContactLog>();
  SceneObject* shot = Instantiate(shotTemplate);
  EXPECT_EQ(app.physics().colliderCount(), 2u);

  // 0.2 units a step; the circles (0.75 apart at most) touch from y -0.6 to 0.6.
  Steps(20);
  Events expected{"7 enter shot(Clone)"};
  for (int step = 8; step <= 13; ++step) expected.push_back(std::to_string(step) + " stay shot(Clone)");
  expected.push_back("14 exit shot(Clone)");
  EXPECT_EQ(Take(enemy), expected);
  for (std::string& e : expected) e.replace(e.find("shot(Clone)"), 11, "enemy");
  EXPECT_EQ(Take(shot), expected);
  EXPECT_TRUE(quiet->events.empty());
  EXPECT_NEAR(shot->transform()->position().y, 2.0f, 1e-4f);
  EXPECT_EQ(shotTemplate->transform()->position().y, -2.0f);
}

TEST_F(TriggerContactsTest, PairsCountOnlyWithATriggerAndABodyOnOneSide) {
  // Each case overlaps two circles far from the others; `a` carries the log.
  auto pair = [&](float x, bool bodyOnParentOfB, bool triggers, bool bothUnderOneBody) {
    SceneObject* a = Body("a", {x, 0});
    a->AddComponent<ContactLog>();
    SceneObject* b = Body("b", {x + 0.5f, 0});
    a->GetComponent<Collider2D>()->isTrigger = triggers;
    b->GetComponent<Collider2D>()->isTrigger = triggers;
    if (bodyOnParentOfB || bothUnderOneBody) {
      SceneObject* parent = Make("body");
      parent->AddComponent<Rigidbody2D>();
      b->SetParent(parent);
      if (bothUnderOneBody) a->SetParent(parent);
    }
    return a;
  };
  struct Case {
    const char* what;
    SceneObject* a;
    bool contact;
  } cases[] = {
      {"no rigid body", pair(0, false, true, false), false},
      {"body on a parent", pair(10, true, true, false), true},
      {"no trigger", pair(20, true, false, false), false},
      {"one body", pair(30, false, true, true), false},
  };
  Steps(1);
  for (const Case& c : cases) EXPECT_EQ(!Take(c.a).empty(), c.contact) << c.what;

  // A body added later counts from the next step; removed, the contact ends.
  Rigidbody2D* late = cases[0].a->AddComponent<Rigidbody2D>();
  Steps(1);
  EXPECT_EQ(Take(cases[0].a), Events{"2 enter b"});
  DestroyImmediate(late);
  Steps(1);
  EXPECT_EQ(Take(cases[0].a), Events{"3 exit b"});
  // One on a parent's parent counts for the colliders below it just the same.
  SceneObject* top = Make("top");
  cases[0].a->SetParent(top->CreateChild("holder"));
  Steps(1);
  EXPECT_TRUE(Take(cases[0].a).empty());
  Rigidbody2D* above = top->AddComponent<Rigidbody2D>();
  Steps(1);
  EXPECT_EQ(Take(cases[0].a), Events{"5 enter b"});
  DestroyImmediate(above);
  Steps(1);
  EXPECT_EQ(Take(cases[0].a), Events{"6 exit b"});

  // A collider without a body, moved by its transform, runs into a still body.
  SceneObject* craft = Body("craft", {50, 0}, 0.5f, true);
  craft->AddComponent<ContactLog>();
  SceneObject* dancer = Body("dancer", {50, 3});
  Steps(1);
  dancer->transform()->SetPosition({50, 0.9f, 0});
  Steps(1);
  EXPECT_EQ(Take(craft), Events{"8 enter dancer"});
}

TEST_F(TriggerContactsTest, LayersSetApartNeverTouchUntilTheyMeetAgain) {
  auto pair = [&](float x, int layerA, int layerB) {
    SceneObject* a = Body("a", {x, 0}, 0.5f, true);
    a->AddComponent<ContactLog>();
    a->SetLayer(layerA);
    Body("b", {x + 0.5f, 0})->SetLayer(layerB);
    a->GetComponent<Collider2D>()->isTrigger = true;
    return a;
  };
  Physics2D::IgnoreLayerCollision(8, 9);
  Physics2D::IgnoreLayerCollision(9, 9);
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
  SceneObject* apart = pair(0, 8, 9);
  SceneObject* sameApart = pair(10, 9, 9);
  SceneObject* meet = pair(20, 8, 8);
  SceneObject* outOfRange = pair(30, 40, 9);  // counts as the default layer
  Steps(1);
  EXPECT_TRUE(Take(apart).empty());
  EXPECT_TRUE(Take(sameApart).empty());
  EXPECT_EQ(Take(meet), Events{"1 enter b"});
  EXPECT_EQ(Take(outOfRange), Events{"1 enter b"});

  // Letting them meet while they overlap enters; setting them apart exits.
  Physics2D::IgnoreLayerCollision(8, 9, false);
  Steps(1);
  EXPECT_EQ(Take(apart), Events{"2 enter b"});
  Physics2D::IgnoreLayerCollision(8, 9);
  Steps(1);
  EXPECT_EQ(Take(apart), Events{"3 exit b"});

  // Moving an object to another layer counts from the next step, both ways.
  Take(meet);  // its stays meanwhile
  meet->SetLayer(9);
  Physics2D::OverlapCircleAll({20, 0}, 1);  // leaves the change to the step
  Steps(1);
  EXPECT_EQ(Take(meet), (Events{"4 exit b"}));
  meet->SetLayer(8);
  Steps(1);
  EXPECT_EQ(Take(meet), Events{"5 enter b"});

  LogCapture log;
  Physics2D::IgnoreLayerCollision(32, 0);
  EXPECT_TRUE(log.Contains("layers must be 0 to 31"));
}

TEST_F(TriggerContactsTest, MovingUnderOrAwayFromABodyCountsFromTheNextStep) {
  // Neither has a body of its own; only the hierarchy changes between steps.
  SceneObject* a = Body("a", {0, 0});
  a->AddComponent<ContactLog>();
  SceneObject* b = Body("b", {0.5f, 0});
  SceneObject* body = Make("body");
  body->AddComponent<Rigidbody2D>();
  SceneObject* plain = Make("plain");
  struct Case {
    SceneObject* child;
    SceneObject* parent;
    const char* heard;
  } cases[] = {
      {a, body, "enter b"},  // a body on a's new parent
      {b, body, "exit b"},   // both under that one body
      {b, plain, "enter b"},
      {a, plain, "exit b"},  // no body on either side
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    cases[i].child->SetParent(cases[i].parent);
    // A query between the move and the step leaves the change to the step.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 1).size(), 2u);
    Steps(1);
    EXPECT_EQ(Take(a), Events{std::to_string(i + 1) + " " + cases[i].heard})
        << cases[i].child->name() << " under " << cases[i].parent->name();
  }
}

TEST_F(TriggerContactsTest, AColliderShakenBackAndForthKeepsOneContact) {
  // Each move undoes the last, so the physics world finds it anew every step.
  SceneObject* a = Body("a", {0, 0}, 0.5f, true);
  a->AddComponent<ContactLog>();
  SceneObject* b = Body("b", {0.5f, 0});
  Events expected;
  for (int step = 1; step <= 6; ++step) {
    b->transform()->SetPosition({0.5f, step % 2 ? 0.1f : -0.1f, 0});
    Steps(1);
    expected.push_back(std::to_string(step) + (step == 1 ? " enter b" : " stay b"));
  }
  EXPECT_EQ(Take(a), expected);
}

TEST_F(TriggerContactsTest, BoxTriggersAreExactAgainstCircles) {
  // A 2 x 1 box turned a quarter: 1 wide, 2 high, centred at the origin.
  SceneObject* box = Make("box");
  box->transform()->SetLocalEulerAngles({0, 0, 90});
  box->AddComponent<BoxCollider2D>()->size = {2, 1};
  box->AddComponent<ContactLog>();
  constexpr float kEps = 1e-3f;
  struct Case {
    Vector2 at;
    bool touches;
  } cases[] = {
      {{0.75f - kEps, 0}, true},   // side at x 0.5, circle radius 0.25
      {{0.75f + kEps, 0}, false},  // just off the side
      {{0, 1.25f - kEps}, true},   // top at y 1
      {{0, 1.25f + kEps}, false},  // just off the top
      {{0.6f, 1.1f}, true},        // corner (0.5, 1) is 0.1414 away
      {{0.7f, 1.2f}, false},       // 0.2828 away
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SceneObject* shot = Body("shot" + std::to_string(i), cases[i].at, 0.25f, true);
    Steps(1);
    EXPECT_EQ(!Take(box).empty(), cases[i].touches) << cases[i].at.x << "," << cases[i].at.y;
    DestroyImmediate(shot);
    Take(box);
  }
}

// Box2D's own verdict for a box of `size` with `offset`, placed at `at` turned
// by `degrees`, against a circle: what both the steps and the queries must say.
bool Box2DSaysTouch(Vector2 size, Vector2 offset, Vector2 at, float degrees, b2Vec2 centre, float radius) {
  b2PolygonShape box;
  box.SetAsBox(size.x / 2, size.y / 2, b2Vec2(offset.x, offset.y), 0);
  box.m_radius = 0;
  b2CircleShape circle;
  circle.m_p = centre;
  circle.m_radius = radius;
  b2Transform xf(b2Vec2(at.x, at.y), b2Rot(degrees * kDeg2Rad));
  b2Transform origin;
  origin.SetIdentity();
  return b2TestOverlap(&box, 0, &circle, 0, xf, origin);
}

TEST_F(TriggerContactsTest, BoxesAgreeWithBox2DNearAndFarFromTheirEdges) {
  // Circles placed just in, on and just off a side or corner of turned,
  // offset boxes, and some far in or out: gaps across the tolerance of the
  // short cuts taken where the answer is plain.
  std::mt19937 random(17);
  std::uniform_real_distribution<float> unit(0, 1);
  const float gaps[] = {-0.3f, -0.01f, -2e-3f, -1e-3f, -5e-4f, 0, 5e-4f, 1e-3f, 2e-3f, 0.01f, 0.3f};
  int touching = 0, apart = 0;
  for (int i = 0; i < 120; ++i) {
    const Vector2 size{0.2f + 3 * unit(random), 0.2f + 3 * unit(random)};
    const Vector2 offset{unit(random) - 0.5f, unit(random) - 0.5f};
    const Vector2 at{20 * unit(random) - 10, 20 * unit(random) - 10};
    const float degrees = 360 * unit(random);
    const float radius = 0.05f + unit(random);
    const float gap = gaps[static_cast<size_t>(i) % std::size(gaps)];
    // A point on the box's edge (in its frame) and the way out from it there.
    const Vector2 half = size * 0.5f;
    Vector2 edge{(2 * unit(random) - 1) * half.x, (2 * unit(random) - 1) * half.y}, out;
    switch (i % 3) {
      case 0:  // a side
        edge.x = half.x;
        out = {1, 0};
        break;
      case 1:
        edge.y = -half.y;
        out = {0, -1};
        break;
      default:  // a corner, left at an angle
        edge = {-half.x, half.y};
        out = Vector2{-unit(random), unit(random) + 0.1f}.normalized();
        break;
    }
    const b2Transform xf(b2Vec2(at.x, at.y), b2Rot(degrees * kDeg2Rad));
    const b2Vec2 local(offset.x + edge.x + out.x * (radius + gap), offset.y + edge.y + out.y * (radius + gap));
    const b2Vec2 centre = b2Mul(xf, local);
    const bool expected = Box2DSaysTouch(size, offset, at, degrees, centre, radius);
    (expected ? touching : apart)++;

    SceneObject* box = Make("box");
    box->transform()->SetPosition(at);
    box->transform()->SetLocalEulerAngles({0, 0, degrees});
    auto* collider = box->AddComponent<BoxCollider2D>();
    collider->size = size;
    collider->offset = offset;
    box->AddComponent<ContactLog>();
    SceneObject* shot = Body("shot", {centre.x, centre.y}, radius, true);
    shot->GetComponent<Collider2D>()->isTrigger = true;
    Steps(1);
    const std::string where = "case " + std::to_string(i) + " gap " + std::to_string(gap);
    EXPECT_EQ(!Take(box).empty(), expected) << where << " (step)";
    EXPECT_EQ(Physics2D::OverlapCircleAll({centre.x, centre.y}, radius).size(), expected ? 2u : 1u)
        << where << " (query)";
    DestroyImmediate(shot);
    DestroyImmediate(box);
  }
  // The table reaches both verdicts often.
  EXPECT_GT(touching, 30);
  EXPECT_GT(apart, 30);
}

TEST_F(TriggerContactsTest, CrowdedAndSparseWorldsFindTheSamePairs) {
  // Pairs a shot and a target, 3 apart from the next pair; each shot sweeps
  // past its own target only. Hundreds of colliders keep a grid of fat boxes,
  // a few dozen do without: the contacts must not tell the two apart.
  struct Pair {
    SceneObject* shot;
    SceneObject* target;
  };
  std::vector<Pair> pairs;
  const auto addPairs = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const float x = 3.0f * static_cast<float>(pairs.size());
      SceneObject* shot = Body("shot", {x, -2}, 0.25f, true);
      shot->GetComponent<Collider2D>()->isTrigger = true;
      shot->GetComponent<Rigidbody2D>()->SetVelocity({0, 50});
      pairs.push_back({shot, Body("target", {x, 0}, 0.5f)});
      pairs.back().target->AddComponent<ContactLog>();
    }
  };
  const auto sweep = [&](const char* phase) {
    for (const Pair& p : pairs) p.shot->transform()->SetPosition({p.target->transform()->position().x, -2});
    // 1 unit a step: the shot touches its target from y -1.25 to 0.75.
    int entered = 0, exited = 0;
    for (int step = 0; step < 5; ++step) {
      Steps(1);
      for (const Pair& p : pairs)
        for (const std::string& e : Take(p.target)) (e.find("enter") != std::string::npos ? entered : exited)++;
    }
    EXPECT_EQ(entered, static_cast<int>(pairs.size())) << phase;
    EXPECT_EQ(exited, static_cast<int>(pairs.size())) << phase;
  };
  addPairs(20);
  sweep("sparse");
  addPairs(180);  // 400 colliders
  sweep("crowded");
  while (pairs.size() > 30) {
    DestroyImmediate(pairs.back().shot);
    DestroyImmediate(pairs.back().target);
    pairs.pop_back();
  }
  sweep("sparse again");
}

TEST_F(TriggerContactsTest, LeavingEndsContactsAndComingBackEntersAgain) {
  SceneObject* a = Body("a", {0, 0}, 0.5f, true);
  a->AddComponent<ContactLog>();
  SceneObject* b = Body("b", {0.5f, 0});
  b->AddComponent<ContactLog>();
  Steps(1);
  EXPECT_EQ(Take(a), Events{"1 enter b"});
  EXPECT_EQ(Take(b), Events{"1 enter a"});

  b->SetActive(false);
  Steps(1);
  EXPECT_EQ(Take(a), Events{"2 exit b"});
  EXPECT_TRUE(Take(b).empty());  // inactive: hears nothing
  b->SetActive(true);
  Steps(1);
  EXPECT_EQ(Take(a), Events{"3 enter b"});
  EXPECT_EQ(Take(b), Events{"3 enter a"});

  b->GetComponent<Collider2D>()->SetEnabled(false);
  Steps(2);
  EXPECT_EQ(Take(a), Events{"4 exit b"});
  EXPECT_EQ(Take(b), Events{"4 exit a"});
  b->GetComponent<Collider2D>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(Take(a), Events{"6 enter b"});

  // Back to the pool and out again before the next step, still overlapping:
  // a fresh contact, not a continued one.
  b->SetActive(false);
  b->SetActive(true);
  Steps(1);
  EXPECT_EQ(Take(a), (Events{"7 exit b", "7 enter b"}));
}

TEST_F(TriggerContactsTest, CallbacksMayDestroyOrDeactivateTheOtherSide) {
  // A shot that hits two enemies in one step and returns to the pool on its
  // first hit touches only that one.
  SceneObject* shot = Body("shot", {0, 0}, 0.5f, true);
  shot->AddComponent<ContactLog>()->onEnter = [shot](Collider2D&) { shot->SetActive(false); };
  SceneObject* e1 = Body("e1", {0.6f, 0});
  e1->AddComponent<ContactLog>();
  SceneObject* e2 = Body("e2", {-0.6f, 0});
  e2->AddComponent<ContactLog>();
  Steps(2);
  EXPECT_EQ(Take(shot).size(), 1u);
  EXPECT_TRUE(Take(e1).empty());  // the shot's side is called first, then it is gone
  EXPECT_TRUE(Take(e2).empty());

  // Destroyed at once inside a callback: the survivor hears the exit at once,
  // and the destroyed one nothing more.
  SceneObject* craft = Body("craft", {20, 0}, 0.5f, true);
  ContactLog* craftLog = craft->AddComponent<ContactLog>();
  Body("rock", {20.5f, 0});
  Body("coin", {19.5f, 0})->AddComponent<ContactLog>();
  craftLog->onEnter = [](Collider2D& other) { DestroyImmediate(other.gameObject()); };
  Steps(1);
  EXPECT_EQ(Take(craft), (Events{"3 enter rock", "3 exit rock", "3 enter coin", "3 exit coin"}));
  EXPECT_EQ(craft->scene()->rootCount(), 4);  // shot, e1, e2, craft

  // Destroyed at the end of the frame: it still answers in this frame's
  // steps, and the survivor hears the exit when it goes.
  Body("mine", {20.5f, 0});
  craftLog->onEnter = [](Collider2D& other) { Destroy(other.gameObject()); };
  Steps(1);
  EXPECT_EQ(Take(craft), (Events{"4 enter mine", "4 exit mine"}));
  EXPECT_EQ(app.physics().contactCount(), 0u);
}

TEST_F(TriggerContactsTest, EachAppHasItsOwnWorld) {
  Body("outer", {0, 0}, 0.5f, true);
  for (int round = 0; round < 2; ++round) {
    auto inner = std::make_unique<App>();
    SceneObject* probe = SceneManager::activeScene()->CreateObject("probe");
    probe->AddComponent<CircleCollider2D>();
    PhysicsWorld* world = &inner->physics();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->colliderCount(), 1u);
    inner.reset();
  }
  EXPECT_EQ(app.physics().colliderCount(), 1u);
}

}  // namespace
}  // namespace ng::test
