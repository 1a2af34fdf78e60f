/*
 * Checks that an effect ends after its set time: a pooled one goes inactive and can be used again,
 * while an unpooled one is destroyed.
 */
#include "combat/visual_effect.h"

#include "combat/combat_statics.h"
#include "combat/pooling_controller.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class VisualEffectTest : public EngineTest {
 protected:
  void SetUp() override {
    // The statics outlive a single test, so they are cleared both before and after it.
    combat::ResetStatics();
    pool = Make("Pool")->AddComponent<PoolingController>();
  }
  void TearDown() override { combat::ResetStatics(); }

  SceneObject* Effect(bool pooled) {
    SceneObject* t = scene()->CreateTemplate("Explosion");
    auto* fx = t->AddComponent<VisualEffect>();
    fx->destructionTime = 0.5f;
    fx->isPooled = pooled;
    return t;
  }

  PoolingController* pool = nullptr;
};

TEST_F(VisualEffectTest, PooledEffectGoesBackToThePoolAfterItsTimeOnEveryUse) {
  SceneObject* tmpl = Effect(true);
  SceneObject* effect = pool->GetPoolingObject(tmpl);
  // The second round shows that each activation starts the time afresh.
  for (int use = 0; use < 2; ++use) {
    effect->SetActive(true);
    Frames(27);  // 0.45 s
    EXPECT_TRUE(effect->activeSelf()) << "use " << use;
    // 31 frames are about 0.52 s, just past the 0.5 s limit.
    Frames(4);
    EXPECT_FALSE(effect->activeSelf()) << "use " << use;
  }
  EXPECT_EQ(pool->GetPoolingObject(tmpl), effect);
}

TEST_F(VisualEffectTest, FreshEffectIsDestroyedAfterItsTime) {
  // The reference turns empty on destruction, which a raw pointer could not show.
  Ref<SceneObject> effect = Instantiate(Effect(false));
  Frames(27);
  EXPECT_TRUE(effect);
  Frames(4);
  EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace ng::test
