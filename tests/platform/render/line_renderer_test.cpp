/*
 * Checks that a line's point list can be set whole, resized and edited by index, and that an index
 * outside the list is logged and otherwise ignored.
 */
#include "platform/render/line_renderer.h"

#include "platform/core/log.h"
#include "support/engine_fixture.h"

namespace ng::test {
namespace {

class LineRendererTest : public EngineTest {};

TEST_F(LineRendererTest, PointsResizeAndRejectBadIndices) {
  auto* line = Make("Lightning")->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  EXPECT_EQ(line->positionCount(), 3);
  line->SetPositionCount(2);
  EXPECT_EQ(line->positions(), (std::vector<Vector3>{{0, 0, 0}, {1, 1, 0}}));
  line->SetPositionCount(4);
  line->SetPosition(3, {5, 5, 0});
  // Shrinking to 2 dropped (2, 0, 0) for good; growing again fills the new places with zero
  // points.
  EXPECT_EQ(line->GetPosition(2), Vector3());
  EXPECT_EQ(line->GetPosition(3), Vector3(5, 5, 0));

  LogCapture log;
  line->SetPosition(4, {9, 9, 0});
  line->SetPosition(-1, {9, 9, 0});
  EXPECT_EQ(line->GetPosition(7), Vector3());
  // One line each for the two writes and the read out of range.
  EXPECT_EQ(log.lines().size(), 3u);
  EXPECT_EQ(line->positionCount(), 4);
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 0);
}

}  // namespace
}  // namespace ng::test
