#include "platform/physics/fat_box_grid.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace ng::test {
namespace {

b2AABB Box(float x0, float y0, float x1, float y1) {
  b2AABB b;
  b.lowerBound.Set(x0, y0);
  b.upperBound.Set(x1, y1);
  return b;
}

// Every filed box that overlaps the query is visited exactly once (the grid
// may add others, never drop one), across cells, negative corners, boxes
// larger than the grid and boxes taken out again.
TEST(FatBoxGridTest, AQueryVisitsEveryOverlappingBoxOnce) {
  const std::vector<b2AABB> boxes = {
      Box(0, 0, 0.2f, 5),           // a shot's tall box over several cells
      Box(-3.1f, -2, -2.9f, -1.5f), // negative corner
      Box(-1e5f, -1e5f, 1e5f, 1e5f),// covers everything: on the large list
      Box(40, 40, 41, 41),          // far away
      Box(0.1f, 4.9f, 3, 6),        // touches the first at its top
      Box(0, 0, 0.2f, 5),           // a twin of the first
  };
  FatBoxGrid grid;
  for (uint32_t slot = 0; slot < boxes.size(); ++slot) grid.Insert(slot, boxes[slot]);
  grid.Remove(5, boxes[5]);

  const std::vector<b2AABB> queries = {Box(0.1f, 1, 0.15f, 1.2f), Box(-3, -1.8f, 0.05f, 0.1f), Box(40.5f, 40.5f, 60, 60),
                                       Box(-1e6f, -1e6f, 1e6f, 1e6f)};
  for (const b2AABB& q : queries) {
    std::map<uint32_t, int> visits;
    grid.Query(q, [&](uint32_t slot) { ++visits[slot]; });
    for (const auto& [slot, n] : visits) EXPECT_EQ(n, 1) << "slot " << slot;
    for (uint32_t slot = 0; slot < 5; ++slot) {
      if (!b2TestOverlap(q, boxes[slot])) continue;
      EXPECT_EQ(visits.count(slot), 1u) << "slot " << slot << " missed";
    }
    EXPECT_EQ(visits.count(5), 0u) << "a removed box was visited";
  }
}

}  // namespace
}  // namespace ng::test
