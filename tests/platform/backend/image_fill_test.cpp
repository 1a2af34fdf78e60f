#include "platform/backend/sdl/image_fill.h"

#include <gtest/gtest.h>

#include "platform/ui/image.h"

namespace ng::test {
namespace {

// Area and centroid of a polygon (shoelace); the area is positive when counter-clockwise.
struct Shape {
  float area = 0;
  Vector2 centroid;
};
Shape Measure(const std::vector<Vector2>& p) {
  Shape s;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2 a = p[i], b = p[(i + 1) % p.size()];
    const float cross = a.x * b.y - b.x * a.y;
    s.area += cross / 2;
    s.centroid += (a + b) * (cross / 6);
  }
  if (s.area != 0) s.centroid = s.centroid / s.area;
  return s;
}

using Method = Image::FillMethod;
struct FillCase {
  Method method;
  int origin;
  bool clockwise;
  float amount;
  float area;
  Vector2 centroid;
};

const FillCase kFillCases[] = {
    {Method::Horizontal, 0, true, 0.25f, 0.25f, {0.125f, 0.5f}},
    {Method::Horizontal, 1, true, 0.25f, 0.25f, {0.875f, 0.5f}},
    {Method::Vertical, 0, true, 0.5f, 0.5f, {0.5f, 0.25f}},
    {Method::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}},
    // From the top, clockwise: the top-right quarter first.
    {Method::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}},
    {Method::Radial360, 2, false, 0.25f, 0.25f, {0.25f, 0.75f}},
    {Method::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},  // from the bottom round the left
    {Method::Radial360, 0, true, 0.75f, 0.75f, {5.0f / 12, 7.0f / 12}},  // not convex, still one fan
    // Around the bottom edge's midpoint, clockwise from the left.
    {Method::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}},
    {Method::Radial180, 0, false, 0.5f, 0.5f, {0.75f, 0.5f}},
    {Method::Radial180, 0, true, 0.25f, 0.125f, {1.0f / 6, 1.0f / 6}},  // 45° from the left
    // Around the bottom-left corner: half the sweep is the upper-left triangle when clockwise.
    {Method::Radial90, 0, true, 0.5f, 0.5f, {1.0f / 3, 2.0f / 3}},
    {Method::Radial90, 2, false, 0.5f, 0.5f, {1.0f / 3, 2.0f / 3}},
};

TEST(ImageFillTest, FilledImagesShowTheirFillAmount) {
  for (const FillCase& c : kFillCases) {
    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                    << (c.clockwise ? " cw " : " ccw ") << c.amount);
    Image image;
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    const Shape s = Measure(ImageFillPolygon(image));
    EXPECT_NEAR(s.area, c.area, 1e-4f);
    EXPECT_NEAR(s.centroid.x, c.centroid.x, 1e-3f);
    EXPECT_NEAR(s.centroid.y, c.centroid.y, 1e-3f);
  }
}

TEST(ImageFillTest, WholeAndEmptyFills) {
  Image image;
  image.SetFillAmount(0.3f);  // ignored unless the type is Filled
  EXPECT_NEAR(Measure(ImageFillPolygon(image)).area, 1, 1e-6f);
  image.type = Image::Type::Filled;
  image.SetFillAmount(1);
  EXPECT_NEAR(Measure(ImageFillPolygon(image)).area, 1, 1e-6f);
  image.SetFillAmount(0);
  EXPECT_TRUE(ImageFillPolygon(image).empty());
}

}  // namespace
}  // namespace ng::test
