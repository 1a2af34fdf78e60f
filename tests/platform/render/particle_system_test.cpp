/*
 * Steps the clock in quarter seconds and checks when a particle system plays, ends and still has
 * particles alive. Playing and being alive are separate: an effect that ended or was stopped stays
 * alive until its last particles expire or are cleared. The tests also cover looping, children,
 * replay on activation and a halted time scale.
 */
#include "platform/render/particle_system.h"

#include "platform/time/clock.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

// Quarter-second frames keep the clock on exact binary fractions.
class ParticleSystemTest : public EngineTest {
 protected:
  void Quarters(int n) { Frames(n, 0.25f); }

  // An effect set up as in a template: not playing until told to.
  ParticleSystem* MakeEffect(float duration, bool loop = false) {
    auto* ps = Make("Muzzle")->AddComponent<ParticleSystem>();
    // Play on awake is the default, so adding the component to an active object may already have
    // started it. Stop ends that run and Clear removes what it emitted.
    ps->Stop();
    ps->Clear();
    ps->duration = duration;
    ps->loop = loop;
    ps->startLifetime = 0.5f;
    return ps;
  }
};

TEST_F(ParticleSystemTest, AOneShotEndsAfterItsDurationAndItsParticlesAfterTheirLifetime) {
  ParticleSystem* ps = MakeEffect(1.5f);
  EXPECT_FALSE(ps->isPlaying());
  ps->Play();
  Quarters(5);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 1.25f);
  // The sixth quarter reaches 1.5 s and ends the run. The last particles live 0.5 s more, which
  // the next two quarters use up.
  Quarters(1);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  Quarters(2);
  EXPECT_FALSE(ps->IsAlive());

  // An ended effect plays again from the start.
  ps->Play();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->time(), 0);
}

TEST_F(ParticleSystemTest, ALoopPlaysUntilStoppedAndClearRemovesWhatIsLeft) {
  ParticleSystem* ps = MakeEffect(1, true);
  ps->Play();
  Quarters(14);
  EXPECT_TRUE(ps->isPlaying());
  // 14 quarters are 3.5 s; with a duration of 1 s the time wraps to 0.5.
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);

  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  ps->Clear();
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleSystemTest, PlayingAgainDoesNotRestartAndChildrenFollow) {
  ParticleSystem* ps = MakeEffect(1);
  auto* spark = ps->gameObject()->CreateChild("Spark")->AddComponent<ParticleSystem>();
  spark->Stop();
  ps->Play();
  EXPECT_TRUE(spark->isPlaying());
  Quarters(2);
  ps->Play();
  // Still 0.5, as the second Play left the running effect alone; a restart would have given 0.
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  Quarters(2);
  EXPECT_FALSE(ps->isPlaying());

  // With false the call stays with this system, so Spark is not started along with it.
  ps->Play(false);
  ps->Stop(false);
  EXPECT_FALSE(spark->isPlaying());
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, PlayOnAwakeReplaysOnEveryActivation) {
  SceneObject* tmpl = scene()->CreateTemplate("Explosion");
  tmpl->AddComponent<ParticleSystem>()->duration = 1;
  tmpl->CreateChild("Quiet")->AddComponent<ParticleSystem>()->playOnAwake = false;

  SceneObject* fx = Instantiate(tmpl);
  auto* ps = fx->GetComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(fx->Find("Quiet")->GetComponent<ParticleSystem>()->isPlaying());
  EXPECT_FALSE(tmpl->GetComponent<ParticleSystem>()->isPlaying());

  // A pooled effect: given back half-way, taken again later, it plays anew.
  Quarters(2);
  // Deactivation drops the particles as well as the playback, so nothing of the old run shows when
  // the object is reused.
  fx->SetActive(false);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->IsAlive());
  Quarters(8);
  fx->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_EQ(ps->time(), 0);

  // Play needs an active object.
  fx->SetActive(false);
  ps->Play();
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, TimeScaleZeroHoldsTheEffect) {
  ParticleSystem* ps = MakeEffect(1);
  ps->Play();
  Quarters(2);
  Time::SetTimeScale(0);
  // Five seconds of frames pass, but none of it counts towards the effect. The 0.5 s left are
  // played once the scale is back at 1.
  Quarters(20);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FLOAT_EQ(ps->time(), 0.5f);
  Time::SetTimeScale(1);
  Quarters(2);
  EXPECT_FALSE(ps->isPlaying());
}

}  // namespace
}  // namespace ng::test
