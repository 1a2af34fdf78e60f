#include "platform/core/name_has.h"

#include "platform/core/objects.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class NameHasTest : public EngineTest {};

TEST_F(NameHasTest, FollowsRenamesAndTellsObjectsApart) {
  const NameHas shuriken("Shuriken");
  SceneObject* a = Make("Shuriken Lv2");
  SceneObject* b = Make("Rocket");
  EXPECT_TRUE(shuriken(*a));
  EXPECT_FALSE(shuriken(*b));  // another object, asked right after
  EXPECT_TRUE(shuriken(*a));
  a->SetName("Rocket");
  EXPECT_FALSE(shuriken(*a));
  b->SetName("Shuriken");
  EXPECT_TRUE(shuriken(*b));
  // A copy is an object of its own with a name of its own.
  SceneObject* copy = Instantiate(b);
  EXPECT_NE(copy->nameStamp(), b->nameStamp());
  EXPECT_TRUE(shuriken(*copy));
  a->SetName(a->name());  // the same text again still counts as a new name
  EXPECT_FALSE(shuriken(*a));
}

}  // namespace
}  // namespace ng::test
