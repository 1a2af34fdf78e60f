/*
 * Checks the two rules by which a component claims a shared instance from its Awake: the first
 * keeps it while it lives, or each newcomer takes it over. Create returns managers in the order
 * they claimed, so the tests can compare the instance with the first or last entry.
 */
#include "platform/core/singleton.h"

#include <vector>

#include "platform/core/objects.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

// Two managers that claim as the game's do, one per rule.
class FirstWins : public Behaviour {
 public:
  NG_CLONEABLE(FirstWins)
  static inline Singleton<FirstWins> instance;

 protected:
  void Awake() override { instance.Claim(this); }
};

class LastWins : public Behaviour {
 public:
  NG_CLONEABLE(LastWins)
  static inline Singleton<LastWins, ClaimRule::LastWins> instance;

 protected:
  void Awake() override { instance.Claim(this); }
};

class SingletonTest : public EngineTest {
 protected:
  void SetUp() override {
    FirstWins::instance.Reset();
    LastWins::instance.Reset();
  }
  // The instances are static, so they are emptied again for whatever runs next.
  void TearDown() override { SetUp(); }

  template <class T>
  std::vector<T*> Create(int n) {
    std::vector<T*> made;
    // AddComponent on an active object runs Awake at once, so each component has claimed before
    // the next is made.
    for (int i = 0; i < n; ++i) made.push_back(Make("Manager")->AddComponent<T>());
    return made;
  }
};

TEST_F(SingletonTest, IfEmptyKeepsTheFirstWhileItLivesThenTheNextNewcomerClaims) {
  std::vector<FirstWins*> made = Create<FirstWins>(2);
  EXPECT_EQ(FirstWins::instance.get(), made[0]);
  DestroyImmediate(made[0]->gameObject());
  EXPECT_FALSE(FirstWins::instance) << "the instance empties with its object";
  // made[1] is still alive but does not move up, because claims happen in Awake alone; the next
  // component to wake gets the instance.
  FirstWins* third = Create<FirstWins>(1)[0];
  EXPECT_EQ(FirstWins::instance.get(), third);
}

TEST_F(SingletonTest, LastWinsHandsTheInstanceToEveryNewcomer) {
  std::vector<LastWins*> made = Create<LastWins>(3);
  EXPECT_EQ(LastWins::instance.get(), made[2]);
  DestroyImmediate(made[2]->gameObject());
  EXPECT_FALSE(LastWins::instance) << "no fall-back to an older copy";
}

TEST_F(SingletonTest, ResetForgetsALiveInstanceAndTheNextCopyClaims) {
  FirstWins* first = Create<FirstWins>(1)[0];
  FirstWins::instance.Reset();
  EXPECT_FALSE(FirstWins::instance);
  EXPECT_TRUE(first->gameObject()->activeSelf()) << "the object itself stays";
  // The first component still lives, but after the reset the instance counts as empty, so this
  // claim succeeds.
  FirstWins* second = Create<FirstWins>(1)[0];
  EXPECT_EQ(FirstWins::instance.get(), second);
}

}  // namespace
}  // namespace ng::test
