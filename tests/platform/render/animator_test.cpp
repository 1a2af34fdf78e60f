/*
 * Checks that an animator remembers what it is told: triggers and parameters read back with their
 * latest value, while fired triggers and played states are also kept as histories in call order.
 * Defaults are read first, then changed, and last compared with a copy, which shows the defaults
 * again.
 */
#include "platform/render/animator.h"

#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class AnimatorTest : public EngineTest {};

TEST_F(AnimatorTest, RecordsTriggersParametersAndStates) {
  auto* anim = Make("backPanel")->AddComponent<Animator>();
  EXPECT_FALSE(anim->GetTrigger("On"));
  EXPECT_FALSE(anim->GetBool("Open"));
  EXPECT_EQ(anim->GetFloat("Speed"), 0);
  EXPECT_EQ(anim->currentState(), "");

  anim->SetTrigger("On");
  anim->SetTrigger("Off");
  anim->SetTrigger("On");
  anim->ResetTrigger("Off");
  EXPECT_TRUE(anim->GetTrigger("On"));
  EXPECT_FALSE(anim->GetTrigger("Off"));
  // Resetting "Off" clears the trigger but not its entry in the history, and firing "On" twice
  // gives two entries.
  EXPECT_EQ(anim->firedTriggers(), (std::vector<std::string>{"On", "Off", "On"}));

  anim->SetBool("Open", true);
  anim->SetFloat("Speed", 2.5f);
  anim->SetFloat("Speed", 0.5f);
  anim->Play("Idle");
  anim->Play("Shake");
  EXPECT_TRUE(anim->GetBool("Open"));
  EXPECT_EQ(anim->GetFloat("Speed"), 0.5f);
  EXPECT_EQ(anim->currentState(), "Shake");
  EXPECT_EQ(anim->playedStates(), (std::vector<std::string>{"Idle", "Shake"}));

  // A copy starts afresh, as a newly made animator does.
  Animator* copy = Instantiate(anim);
  EXPECT_TRUE(copy->firedTriggers().empty());
  EXPECT_FALSE(copy->GetTrigger("On"));
  EXPECT_FALSE(copy->GetBool("Open"));
  EXPECT_EQ(copy->currentState(), "");
}

}  // namespace
}  // namespace ng::test
