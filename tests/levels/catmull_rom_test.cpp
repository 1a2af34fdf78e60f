#include "levels/catmull_rom.h"

#include <gtest/gtest.h>

namespace ng {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CatmullRomTest, CollinearPointsGiveTheStraightLine) {
  CatmullRom line({{0, 10, 0}, {0, 0, 0}, {0, -10, 0}});
  EXPECT_FALSE(line.closed());
  struct {
    float t;
    Vector3 point;
  } cases[] = {{0, {0, 10, 0}}, {0.25f, {0, 5, 0}}, {0.5f, {0, 0, 0}}, {0.75f, {0, -5, 0}}, {1, {0, -10, 0}},
               // the end segments extrapolate along the line
               {1.05f, {0, -11, 0}}, {-0.05f, {0, 11, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    ExpectNear(line.PointAt(c.t), c.point);
  }
}

TEST(CatmullRomTest, EverySegmentTakesTheSameShareWhateverItsLength) {
  CatmullRom path({{0, 0, 0}, {1, 0, 0}, {11, 0, 0}});
  ExpectNear(path.PointAt(0.5f), {1, 0, 0});
  // Phantom ends: C0 = P1 + (P1 - P2), Cn+1 = Pn + (Pn - Pn-1).
  ASSERT_EQ(path.controlPoints().size(), 5u);
  ExpectNear(path.controlPoints().front(), {-1, 0, 0});
  ExpectNear(path.controlPoints().back(), {21, 0, 0});
}

// Cosine of the angle between the direction arriving at the last way point
// and the direction leaving the first.
float JoinCosine(const CatmullRom& c) {
  const float h = 1e-3f;
  Vector3 leaving = (c.PointAt(h) - c.PointAt(0)).normalized();
  Vector3 arriving = (c.PointAt(1) - c.PointAt(1 - h)).normalized();
  return Vector3::Dot(leaving, arriving);
}

TEST(CatmullRomTest, AClosedPathReturnsToItsStartWithoutAKink) {
  const std::vector<Vector3> square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {0, 0, 0}};
  CatmullRom loop(square);
  ASSERT_TRUE(loop.closed());
  for (size_t i = 0; i < square.size(); ++i) ExpectNear(loop.PointAt(static_cast<float>(i) / 4), square[i]);
  EXPECT_GT(JoinCosine(loop), 0.999f);
  // Going on past t = 1 continues the way the path began.
  ExpectNear(loop.PointAt(1.001f), loop.PointAt(0.001f), 1e-3f);

  // An end a hair away from the start is an open path: its phantom ends
  // make a right-angled corner there.
  std::vector<Vector3> open = square;
  open.back() = {0, 1e-4f, 0};
  CatmullRom corner(open);
  EXPECT_FALSE(corner.closed());
  EXPECT_LT(JoinCosine(corner), 0.1f);
}

TEST(CatmullRomTest, FewerThanTwoWayPointsStayPut) {
  EXPECT_EQ(CatmullRom(std::vector<Vector3>{{3, 4, 0}}).PointAt(0.7f), (Vector3{3, 4, 0}));
  EXPECT_EQ(CatmullRom(std::vector<Vector3>{}).PointAt(0.7f), (Vector3{}));
}

}  // namespace
}  // namespace ng
