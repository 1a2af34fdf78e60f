#include "platform/backend/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace ng::test {
namespace {

TEST(Letterbox, FitsTheLargestCentred9By16View) {
  struct Case {
    int width, height;
    SDL_Rect view;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},      // exactly 9:16
      {1080, 1920, {0, 0, 1080, 1920}},  // high-DPI pixels of the default window
      {1000, 960, {230, 0, 540, 960}},   // too wide: bars left and right
      {540, 1200, {0, 120, 540, 960}},   // too tall: bars above and below
      {1920, 1080, {656, 0, 608, 1080}}, // landscape monitor: 1080 × 9 / 16 = 607.5 rounds up
      {101, 100, {22, 0, 56, 100}},      // odd sizes centre on whole pixels
      {0, 0, {0, 0, 1, 1}},              // a minimised window still has a view
  };
  for (const Case& c : cases) {
    const SDL_Rect v = LetterboxView(c.width, c.height);
    EXPECT_EQ(v.x, c.view.x) << c.width << "x" << c.height;
    EXPECT_EQ(v.y, c.view.y) << c.width << "x" << c.height;
    EXPECT_EQ(v.w, c.view.w) << c.width << "x" << c.height;
    EXPECT_EQ(v.h, c.view.h) << c.width << "x" << c.height;
  }
}

TEST(Letterbox, MapsTargetPixelsToScreenPointsFromTheViewsBottomLeft) {
  const SDL_Rect view{230, 0, 540, 960};
  struct Case {
    Vector2 target, screen;
  };
  const Case cases[] = {
      {{230, 960}, {0, 0}},      // the view's bottom-left corner
      {{770, 0}, {540, 960}},    // its top-right corner
      {{500, 480}, {270, 480}},  // the centre
      {{100, 100}, {-130, 860}}, // in the left bar: outside the view
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TargetToScreen(view, c.target), c.screen) << c.target.x << "," << c.target.y;
    EXPECT_EQ(ScreenToTarget(view, c.screen), c.target) << c.screen.x << "," << c.screen.y;
  }
}

}  // namespace
}  // namespace ng::test
