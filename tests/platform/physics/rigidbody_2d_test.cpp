/*
 * Checks that rigid bodies move their objects by velocity, gravity and spin in fixed steps of 0.02
 * seconds, and that copies of a template move independently. Expected places are worked out by
 * hand from the number of steps.
 */
#include "platform/physics/rigidbody_2d.h"

#include "platform/physics/collider_2d.h"
#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class Rigidbody2DTest : public EngineTest {
 protected:
  Rigidbody2D* MakeBody(Vector2 at) {
    SceneObject* o = Make("body");
    o->transform()->SetPosition(at);
    return o->AddComponent<Rigidbody2D>();
  }
  // One fixed step per frame.
  void Steps(int n) { Frames(n, 0.02f); }
};

TEST_F(Rigidbody2DTest, VelocityGravityAndSpinMoveTheObjectEachPhysicsStep) {
  Rigidbody2D* falling = MakeBody({0, 10});  // a crash enemy's fall, Done_Mover style
  falling->SetVelocity({0, -3.5f});
  Rigidbody2D* fast = MakeBody({0, 0});      // far past Box2D's 2 units a step
  // 6 units in each step of 0.02 seconds.
  fast->SetVelocity({300, 0});
  Rigidbody2D* heavy = MakeBody({0, 0});
  heavy->gravityScale = 1;
  Rigidbody2D* kinematic = MakeBody({0, 0});
  kinematic->gravityScale = 1;
  // With gravity set as on the heavy body, only this flag keeps it in place.
  kinematic->isKinematic = true;
  Rigidbody2D* spinning = MakeBody({0, 0});
  // In degrees per second, so one second gives a quarter turn.
  spinning->angularVelocity = 90;

  Steps(50);  // one second
  EXPECT_NEAR(falling->transform()->position().y, 6.5f, 1e-4f);
  EXPECT_NEAR(fast->transform()->position().x, 300, 1e-2f);
  // Velocity first, then position, each step: y = -g dt^2 (1 + ... + 50).
  EXPECT_NEAR(heavy->velocity().y, -9.81f, 1e-4f);
  // 1 + ... + 50 is 1275 and dt squared is 0.0004, so the fall is about 5.003 units.
  EXPECT_NEAR(heavy->transform()->position().y, -9.81f * 0.0004f * 1275, 1e-3f);
  EXPECT_EQ(kinematic->transform()->position(), Vector3(0, 0, 0));
  EXPECT_NEAR(spinning->transform()->eulerAngles().z, 90, 1e-3f);

  // Held by a time scale of 0; an inactive body stays where it is.
  Time::SetTimeScale(0);
  Steps(10);
  EXPECT_NEAR(falling->transform()->position().y, 6.5f, 1e-4f);
  Time::SetTimeScale(1);
  falling->gameObject()->SetActive(false);
  Steps(10);
  EXPECT_NEAR(falling->transform()->position().y, 6.5f, 1e-4f);
  falling->gameObject()->SetActive(true);
  Steps(10);
  // Velocity outlives the inactive spell: ten steps at -3.5 take 0.7 off 6.5.
  EXPECT_NEAR(falling->transform()->position().y, 5.8f, 1e-4f);
}

TEST_F(Rigidbody2DTest, CopiesKeepTheirVelocityAndMoveOnTheirOwn) {
  SceneObject* tmpl = scene()->CreateTemplate("star");
  tmpl->AddComponent<CircleCollider2D>();
  tmpl->AddComponent<Rigidbody2D>()->SetVelocity({0, -5});
  SceneObject* a = Instantiate(tmpl);
  SceneObject* b = Instantiate(tmpl);
  // Changes one copy only; the other must keep the template's -5, which over 0.2 seconds gives -1.
  b->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  Steps(10);
  EXPECT_NEAR(a->transform()->position().y, -1, 1e-4f);
  EXPECT_NEAR(b->transform()->position().x, 0.2f, 1e-4f);
  // The template has a velocity but is never moved by the steps.
  EXPECT_EQ(tmpl->transform()->position(), Vector3(0, 0, 0));
  EXPECT_EQ(tmpl->GetComponent<Rigidbody2D>()->velocity(), Vector2(0, -5));
}

}  // namespace
}  // namespace ng::test
