/*
 * Checks text from size to glyphs. The size tests follow a label's font size through the canvas
 * scaler and the view mapping to whole pixels, with no renderer involved. The renderer tests draw
 * real glyphs with the default UI font and look at what Render returns: texture, block size, line
 * height and caret. TextRenderer keeps textures between calls, so there the order of Render and
 * ReleaseUnused matters.
 */
#include "platform/backend/sdl/text_renderer.h"

#include <gmock/gmock.h>

#include "platform/backend/sdl/ui_geometry.h"
#include "platform/core/log.h"
#include "ui_draw_fixture.h"

namespace ng::test {
namespace {

using testing::HasSubstr;

// The font size a Text renders at follows the canvas scaler: font size in
// reference pixels times the scale of its screen and match.
struct SizeCase {
  int width, height;
  float match;
  int fontSize;
  int pixels;
};
// Match 0 scales by width over 1080 and match 1 by height over 1920: at 1080 × 2400 a size of 40
// stays 40 by width, but becomes 40 × 1.25 = 50 by height.
const SizeCase kSizeCases[] = {
    {1080, 1920, 0, 40, 40}, {540, 960, 0, 40, 20},   {720, 1280, 0, 40, 27},  // 26.67 rounds up
    {1080, 2400, 0, 40, 40}, {1080, 2400, 1, 40, 50}, {1440, 1920, 0, 30, 40},
    {1440, 1920, 1, 30, 30}, {270, 480, 0.5f, 1, 1},  // never below one pixel
};

using TextSizeTest = UiTest;

TEST_F(TextSizeTest, FontPixelSizeFollowsTheCanvasScaler) {
  SceneObject* canvas = MakeCanvas();
  SceneObject* label = Widget(canvas, "Label", {100, 50}, {300, 80});
  for (const SizeCase& c : kSizeCases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match << " size " << c.fontSize);
    Screen::SetSize(c.width, c.height);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    // The new screen size and match reach the quad's unitPixels only through a refit, so this
    // comes after both and before QuadOf.
    Canvas::FitAll();
    const ViewMapping mapping({0, 0, c.width, c.height});
    EXPECT_EQ(FontPixelSize(c.fontSize, QuadOf(*RT(label), nullptr, mapping).unitPixels), c.pixels);
  }
}

TEST_F(TextSizeTest, ASmallerViewShrinksTheText) {
  SceneObject* label = Widget(MakeCanvas(), "Label", {0, 0}, {300, 80});
  Canvas::FitAll();
  // The 1080 × 1920 screen letterboxed into a 540 × 960 window.
  const WidgetQuad q = QuadOf(*RT(label), nullptr, ViewMapping({10, 0, 540, 960}));
  EXPECT_EQ(FontPixelSize(40, q.unitPixels), 20);
  // The 300 unit label is 150 px wide at half scale, and its left edge is 10 + 195 = 205 with the
  // view's offset.
  EXPECT_NEAR(q.Bounds().x, 10 + (540 - 150) / 2.0f, 1e-3f);
  EXPECT_NEAR(q.Bounds().w, 150, 1e-3f);
}

class TextRendererTest : public UiDrawTest {
 protected:
  void SetUp() override {
    UiDrawTest::SetUp();
    text_ = std::make_unique<TextRenderer>(renderer(), FontSource{kDefaultUiFontPath, 0});
  }
  void TearDown() override {
    // Goes before the base class takes down the SDL renderer that its textures belong to.
    text_.reset();
    UiDrawTest::TearDown();
  }
  TextRenderer& text() { return *text_; }

 private:
  std::unique_ptr<TextRenderer> text_;  // made once the renderer exists
};

TEST_F(TextRendererTest, RendersAgainOnlyWhenTheLabelChanges) {
  const TextStyle style{30, FontStyle::Normal, 0, TextAnchor::UpperLeft};
  const SDL_Texture* first = text().Render("得分 Score", style).texture;
  ASSERT_NE(first, nullptr);
  // Ends a frame: a texture rendered since the last call survives, so the next Render must hand
  // back the same pointer.
  text().ReleaseUnused();
  EXPECT_EQ(text().Render("得分 Score", style).texture, first);  // used last frame: kept
  text().ReleaseUnused();

  TextStyle bigger = style;
  bigger.pixelSize = 40;
  const RenderedText& big = text().Render("得分 Score", bigger);
  EXPECT_NE(big.texture, first);
  EXPECT_GT(big.height, text().Render("得分 Score", style).height);
}

TEST_F(TextRendererTest, LinesWrapAtTheWidthAndAlignInTheBlock) {
  TextStyle style{30, FontStyle::Normal, 0, TextAnchor::UpperLeft};
  const RenderedText one = text().Render("金币金币金币", style);
  EXPECT_EQ(one.width, 180);  // CJK glyphs advance one em
  style.wrapWidth = 100;
  const RenderedText wrapped = text().Render("金币金币金币", style);
  // Three 30 px glyphs fit in 100 px and a fourth would need 120, so six glyphs make two lines of
  // 90.
  EXPECT_EQ(wrapped.width, 90);
  EXPECT_EQ(wrapped.height, 2 * wrapped.lineHeight + (one.height - one.lineHeight));
  EXPECT_EQ(wrapped.caretX, 90);
  EXPECT_EQ(wrapped.caretY, wrapped.lineHeight);

  style.alignment = TextAnchor::UpperCenter;
  style.wrapWidth = 0;
  const RenderedText centred = text().Render("金币金币\n金币", style);
  EXPECT_EQ(centred.caretX, 30 + 60);  // the short last line sits in the middle of the block
}

TEST_F(TextRendererTest, GlyphsTheFontLacksAreLeftOutAndReported) {
  const TextStyle style{30, FontStyle::Normal, 0, TextAnchor::UpperLeft};
  LogCapture log;
  const int plain = text().Render("Play", style).width;
  EXPECT_EQ(text().Render("Play\U0001F600", style).width, plain);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_THAT(log.lines().back().text, HasSubstr("U+1F600"));
}

}  // namespace
}  // namespace ng::test
