/*
 * Checks a bit set that is searched for its lowest accepted index, and the flags through which
 * watched scene objects report renames. The bit set cases work on bare values, while the watching
 * case needs engine objects sharing one flags instance with the test. Renames gather in that
 * instance until a take hands over their indices and clears them, so each expectation depends on
 * the takes before it.
 */
#include "platform/core/activity_flags.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "support/engine_fixture.h"

namespace ng::test {
namespace {

TEST(IndexBitsTest, FirstSetOutsideTakesTheLowestAcceptedIndexNotExcluded) {
  IndexBits bits;
  for (uint32_t i : {3u, 64u, 70u, 130u}) bits.Set(i, true);
  struct Case {
    const char* what;
    std::vector<uint32_t> excluded;
    std::vector<uint32_t> turnedDown;
    std::optional<uint32_t> found;
  };
  const Case cases[] = {
      {"the lowest", {}, {}, 3u},
      {"past an excluded one into the next word", {3}, {}, 64u},
      {"exclusions shorter than the set", {3, 64, 70}, {}, 130u},
      {"past one turned down", {3}, {64}, 70u},
      {"none left", {3, 64}, {70, 130}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IndexBits excluded;
    for (uint32_t i : c.excluded) excluded.Set(i, true);
    // The predicate accepts an index unless turnedDown lists it; with 3 excluded and 64 turned
    // down, the search goes on to 70.
    const auto found = bits.FirstSetOutside(excluded, [&](uint32_t i) {
      return std::find(c.turnedDown.begin(), c.turnedDown.end(), i) == c.turnedDown.end();
    });
    EXPECT_EQ(found, c.found);
  }
}

class WatchActivityTest : public EngineTest {};

// The owner learns of each rename of a watched object once, under its index;
// copies of it and objects it stopped watching report nothing.
TEST_F(WatchActivityTest, RenamesOfAWatchedObjectAreHeldUntilTaken) {
  auto flags = std::make_shared<ActivityFlags>();
  auto taken = [&] {
    std::vector<uint32_t> out;
    flags->TakeRenamed([&](uint32_t i) { out.push_back(i); });
    return out;
  };
  SceneObject* a = Make("a");
  SceneObject* b = Make("b");
  a->WatchActivity(flags, 65);
  b->WatchActivity(flags, 2);
  // Watching sets the object's flag at once, but does not count as a rename.
  EXPECT_TRUE(flags->IsSet(65));
  EXPECT_TRUE(taken().empty());

  a->SetName("a2");
  a->SetName("a3");
  b->SetName("b2");
  // Two renames of a give one entry, and indices come out ascending: 2 before 65, though a was
  // renamed first.
  EXPECT_EQ(taken(), (std::vector<uint32_t>{2, 65}));
  EXPECT_TRUE(taken().empty());

  Instantiate(a)->SetName("copy");
  // Watching through other flags takes b away from the first ones, so its next rename must not
  // reach them.
  b->WatchActivity(std::make_shared<ActivityFlags>(), 2);
  b->SetName("b3");
  EXPECT_TRUE(taken().empty());
}

}  // namespace
}  // namespace ng::test
