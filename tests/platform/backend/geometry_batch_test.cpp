/*
 * Draws small off-screen scenes through GeometryBatch and compares the pixels with a reference:
 * the same draws flushed one at a time, plain SDL calls, or expected values worked out by hand.
 * The number of runs drawn is checked beside the picture, since equal pixels alone would not show
 * whether copies were joined. The fixture holds a software target with one blended and one
 * additive tile, and its Picture helper clears, draws, flushes and reads back. The white texel
 * test needs a GPU renderer and skips without one, and the colour test is plain arithmetic with no
 * renderer.
 */
#include "platform/backend/sdl/geometry_batch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/surface_target.h"
#include "support/gpu_target.h"

namespace ng::test {
namespace {

constexpr int kSize = 96, kTile = 16;

// Copies that join an earlier run of their texture must leave the same
// picture as every draw in order; the runs show whether they joined.
class GeometryBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    target = SurfaceTarget::Create(kSize, kSize, error);
    ASSERT_TRUE(target) << error;
    // In ARGB order this is alpha 128, red 255, green 32, blue 16. Half transparent, it gives a
    // different result when drawn above or below another tile, so a wrong order shows in the
    // pixels.
    blended = Tile(0x80ff2010u, SDL_BLENDMODE_BLEND);
    added = Tile(0xff206040u, SDL_BLENDMODE_ADD);
  }
  // Textures belong to the renderer and have to go while it is alive. TearDown runs before the
  // fixture's members are destroyed, so the target still exists here. The null initial values keep
  // this defined when SetUp stops at its assertion.
  void TearDown() override {
    SDL_DestroyTexture(blended);
    SDL_DestroyTexture(added);
  }
  SDL_Texture* Tile(Uint32 argb, SDL_BlendMode mode) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kTile, kTile, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, argb);
    SDL_Texture* t = SDL_CreateTextureFromSurface(target->renderer(), s);
    SDL_FreeSurface(s);
    // SDL takes a new texture's blend mode from its surface, so the wanted mode has to be set
    // afterwards.
    SDL_SetTextureBlendMode(t, mode);
    return t;
  }

  struct Draw {
    SDL_Texture* texture;  // nullptr: a blended yellow triangle pair over the tile's place
    int x, y;
    std::optional<SDL_Rect> clip;
  };
  // The picture and the runs it took; `flushEach`: every draw on its own.
  std::pair<RgbaImage, size_t> Picture(const std::vector<Draw>& draws, bool flushEach, bool regroup = true) {
    // Both pictures of a comparison start from the same opaque background, whatever the previous
    // one left on the target.
    SDL_SetRenderDrawBlendMode(target->renderer(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(target->renderer(), 30, 40, 90, 255);
    SDL_RenderClear(target->renderer());
    size_t runs = 0;
    {
      GeometryBatch batch(target->renderer(), regroup);
      for (const Draw& d : draws) {
        const SDL_Rect at{d.x, d.y, kTile, kTile};
        if (d.texture) {
          batch.DrawTexture(d.texture, {0, 0, kTile, kTile}, at, d.clip);
        } else {
          batch.SetState(SDL_BLENDMODE_BLEND, d.clip);
          // The corners run a, b, c, e round the tile's square, and the two triangles share the
          // diagonal from a to c, so together they cover the place a copy would take.
          const Vector2 a{static_cast<float>(d.x), static_cast<float>(d.y)}, b = a + Vector2{kTile, 0},
                        c = a + Vector2{kTile, kTile}, e = a + Vector2{0, kTile};
          const Color yellow{1, 1, 0, 0.5f};
          batch.AddTriangle(a, b, c, yellow);
          batch.AddTriangle(a, c, e, yellow);
        }
        // With nothing left pending, the next draw has no run to join. This gives the reference
        // picture, in strict order with one run a draw.
        if (flushEach) batch.Flush();
      }
      // The last run has to be drawn before the count is read, or it would be missing from it.
      batch.Flush();
      runs = batch.runsDrawn();
    }
    return {ReadPixels(target->renderer(), {0, 0, kSize, kSize}), runs};
  }

  std::unique_ptr<SurfaceTarget> target;
  SDL_Texture* blended = nullptr;
  SDL_Texture* added = nullptr;
};

TEST_F(GeometryBatchTest, CopiesJoinEarlierRunsOnlyPastWhatTheyDoNotOverlap) {
  // The left clip ends at x = 48. The other reaches 4 pixels past the target on all sides, so it
  // cuts nothing.
  const SDL_Rect left{0, 0, kSize / 2, kSize}, whole{-4, -4, kSize + 8, kSize + 8};
  struct Case {
    const char* what;
    std::vector<Draw> draws;
    size_t runs;
  };
  // Tiles are 16 wide, which decides the overlaps. In the second case the last tile starts at 12
  // and the additive one spans 8 to 24, so drawing it earlier would put it underneath: three runs.
  // In the chain, the body at 30 misses the glow that ends at 20 and can move back to the first
  // run, while the glows gather in the second: two runs for six draws. A tile at 40 cut to the
  // left clip spans 40 to 48, which an unclipped run can hold; uncut in width it reaches 56, past
  // a run clipped at 48.
  const Case cases[] = {
      {"apart: one run a texture", {{blended, 0, 0, {}}, {added, 40, 0, {}}, {blended, 0, 40, {}}, {added, 40, 40, {}}}, 2},
      {"over the other texture: in order",
       {{blended, 0, 0, {}}, {added, 8, 8, {}}, {blended, 12, 12, {}}},
       3},
      {"over triangles: in order", {{blended, 0, 0, {}}, {nullptr, 20, 0, {}}, {blended, 28, 4, {}}}, 3},
      {"past triangles it misses", {{blended, 0, 0, {}}, {nullptr, 20, 0, {}}, {blended, 0, 50, {}}}, 2},
      {"another clip: a run of its own", {{blended, 0, 0, left}, {blended, 60, 0, {}}}, 2},
      {"a clip round the whole target is none", {{blended, 0, 0, whole}, {blended, 60, 0, {}}}, 1},
      {"so for triangles too", {{nullptr, 0, 0, whole}, {nullptr, 60, 0, {}}}, 1},
      {"cut to its clip: joins a run whose clip holds it", {{blended, 0, 0, {}}, {blended, 40, 0, left}}, 1},
      {"cut to its clip, but past the run's: a run of its own",
       {{blended, 0, 0, left}, {blended, 40, 0, SDL_Rect{0, 0, kSize, 20}}},
       2},
      {"a chain of pairs, each glow on its body",
       {{blended, 0, 0, {}}, {added, 4, 4, {}}, {blended, 30, 0, {}}, {added, 34, 4, {}}, {blended, 60, 0, {}},
        {added, 64, 4, {}}},
       2},
  };
  for (const Case& c : cases) {
    const auto [batched, runs] = Picture(c.draws, false);
    const auto [inOrder, each] = Picture(c.draws, true);
    EXPECT_TRUE(batched.pixels == inOrder.pixels) << c.what;
    EXPECT_EQ(runs, c.runs) << c.what;
    // Checks the reference itself: if its draws had been joined too, equal pictures would prove
    // nothing.
    EXPECT_EQ(each, c.draws.size()) << c.what;
  }
}

TEST_F(GeometryBatchTest, CopiesCutToTheirClipLeaveThePixelsOfClippedCopies) {
  // Every texel its own colour, so that a cut taken from the wrong place shows.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kTile, kTile, 32, SDL_PIXELFORMAT_ARGB8888);
  // The largest channel value is 15 * 16 = 240, so no channel spills into its neighbour. The texel
  // at x = 3, y = 2 is 0x80302040. The pitch is in bytes and may exceed the row's width, hence the
  // division by 4 for a Uint32 index.
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x)
      static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = 0x80000000u | (x * 16u) << 16 | (y * 16u) << 8 | 0x40u;
  SDL_Texture* ramp = SDL_CreateTextureFromSurface(target->renderer(), s);
  SDL_FreeSurface(s);
  SDL_SetTextureBlendMode(ramp, SDL_BLENDMODE_BLEND);
  auto picture = [&](const SDL_Rect& clip, bool batched) {
    SDL_SetRenderDrawColor(target->renderer(), 30, 40, 90, 255);
    SDL_RenderClear(target->renderer());
    // Source and destination have the same size, so nothing is scaled: target pixel (x, y) shows
    // texel (x - 18, y - 27), with or without a cut.
    const SDL_Rect source{2, 3, 12, 10}, dst{20, 30, 12, 10};
    if (batched) {
      // No Flush is called here: the picture relies on the batch drawing what it holds when it
      // goes out of scope, before the pixels are read.
      GeometryBatch batch(target->renderer());
      batch.DrawTexture(ramp, source, dst, clip, {200, 255, 255, 255});
    } else {
      SDL_RenderSetClipRect(target->renderer(), &clip);
      SDL_SetTextureColorMod(ramp, 200, 255, 255);
      SDL_RenderCopy(target->renderer(), ramp, &source, &dst);
      // The clip is renderer state and would otherwise outlast this copy.
      SDL_RenderSetClipRect(target->renderer(), nullptr);
    }
    return ReadPixels(target->renderer(), {0, 0, kSize, kSize});
  };
  // The copy spans x 20 to 32 and y 30 to 40. The clips keep its left 5 columns, its lower right 5
  // by 7 pixels, a piece from its inside, nothing at all (the clip ends exactly at the copy's
  // corner), and the whole copy.
  const SDL_Rect clips[] = {{0, 0, 25, kSize}, {27, 33, 40, 40}, {22, 31, 5, 3}, {0, 0, 20, 30}, {0, 0, kSize, kSize}};
  for (const SDL_Rect& clip : clips)
    EXPECT_TRUE(picture(clip, true).pixels == picture(clip, false).pixels)
        << clip.x << "," << clip.y << " " << clip.w << "x" << clip.h;
  SDL_DestroyTexture(ramp);
}

TEST_F(GeometryBatchTest, AFillSetsItsRectUnblendedOverWhatWasDrawnBefore) {
  auto picture = [&](const std::optional<SDL_Rect>& fill) {
    SDL_SetRenderDrawColor(target->renderer(), 30, 40, 90, 255);
    SDL_RenderClear(target->renderer());
    {
      GeometryBatch batch(target->renderer());
      // The tile is still pending, with a clip of its own, when the fill arrives. The fill must
      // neither slip underneath it nor inherit that 8 by 8 clip.
      batch.DrawTexture(blended, {0, 0, kTile, kTile}, {0, 0, kTile, kTile}, SDL_Rect{0, 0, 8, 8});
      // The alpha of 128 tells a plain write from a blend: red must come out as 200, where
      // blending over the background's 30 would give about 115.
      if (fill) batch.Fill(*fill, {200, 100, 50, 128});
    }
    return ReadPixels(target->renderer(), {0, 0, kSize, kSize});
  };
  const RgbaImage before = picture(std::nullopt);
  // The whole target (a clear does it), past it, and a part.
  const SDL_Rect fills[] = {{0, 0, kSize, kSize}, {-5, -5, kSize + 10, kSize + 10}, {4, 20, 30, 40}};
  for (const SDL_Rect& fill : fills) {
    const RgbaImage after = picture(fill);
    int wrong = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) {
        const SDL_Point p{x, y};
        const size_t i = (static_cast<size_t>(y) * kSize + x) * 4;
        // SDL_PointInRect leaves out the right and bottom edges, so the last fill covers x 4 to 33
        // and y 20 to 59. Pixels outside a fill must equal the picture made without one.
        const std::vector<uint8_t> want = SDL_PointInRect(&p, &fill)
                                              ? std::vector<uint8_t>{200, 100, 50, 128}
                                              : std::vector<uint8_t>(before.pixels.begin() + i, before.pixels.begin() + i + 4);
        // Counting the wrong pixels gives one failure a fill instead of one a pixel.
        wrong += !std::equal(want.begin(), want.end(), after.pixels.begin() + i);
      }
    EXPECT_EQ(wrong, 0) << fill.x << "," << fill.y << " " << fill.w << "x" << fill.h;
  }
}

TEST_F(GeometryBatchTest, WithoutRegroupingOnlyCopiesInARowShareARun) {
  // The first two copies follow each other and share a run. The last overlaps nothing and could
  // join them, but without regrouping the additive copy in between ends their run: three in all.
  const std::vector<Draw> draws = {{blended, 0, 0, {}}, {blended, 20, 0, {}}, {added, 40, 0, {}}, {blended, 0, 40, {}}};
  const auto [pixels, runs] = Picture(draws, false, false);
  EXPECT_EQ(runs, 3u);
  EXPECT_TRUE(pixels.pixels == Picture(draws, true).first.pixels);
}

TEST_F(GeometryBatchTest, EachCopyDrawsWithItsOwnColourMod) {
  // One texture twice in one run, as a label drawn in two colours.
  SDL_Texture* white = Tile(0xffffffffu, SDL_BLENDMODE_BLEND);
  size_t runs = 0;
  {
    GeometryBatch batch(target->renderer());
    batch.DrawTexture(white, {0, 0, kTile, kTile}, {0, 0, kTile, kTile}, std::nullopt, {255, 0, 0, 255});
    batch.DrawTexture(white, {0, 0, kTile, kTile}, {40, 0, kTile, kTile}, std::nullopt, {0, 0, 255, 128});
    batch.Flush();
    runs = batch.runsDrawn();
  }
  const RgbaImage image = ReadPixels(target->renderer(), {0, 0, kSize, kSize});
  // Reads from the top row, which both tiles touch; columns 8 and 48 are their middles.
  auto at = [&](int x) { return std::vector<int>(image.pixels.begin() + x * 4, image.pixels.begin() + x * 4 + 3); };
  EXPECT_EQ(runs, 1u);
  EXPECT_EQ(at(8), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ(at(48)[0], 0);
  // This test does not clear first, so the values rest on the fixture's new target starting black:
  // blue 255 at alpha 128 over 0 gives about 128, with room for rounding.
  EXPECT_NEAR(at(48)[2], 128, 2);
  SDL_DestroyTexture(white);
}

TEST_F(GeometryBatchTest, ACopyDrawsWithTheModeItAsksForAndLeavesTheTexturesOwn) {
  SDL_SetRenderDrawColor(target->renderer(), 30, 40, 90, 255);
  SDL_RenderClear(target->renderer());
  size_t runs = 0;
  {
    GeometryBatch batch(target->renderer(), true);
    batch.DrawTexture(blended, {0, 0, kTile, kTile}, {0, 0, kTile, kTile}, std::nullopt, kNoColorMod,
                      SDL_BLENDMODE_NONE);
    batch.DrawTexture(blended, {0, 0, kTile, kTile}, {40, 0, kTile, kTile}, std::nullopt);
    // Joins the first run past the second, which it does not overlap.
    batch.DrawTexture(blended, {0, 0, kTile, kTile}, {0, 40, kTile, kTile}, std::nullopt, kNoColorMod,
                      SDL_BLENDMODE_NONE);
    batch.Flush();
    runs = batch.runsDrawn();
  }
  const RgbaImage image = ReadPixels(target->renderer(), {0, 0, kSize, kSize});
  auto at = [&](int x, int y) {
    const auto p = image.pixels.begin() + (static_cast<ptrdiff_t>(y) * kSize + x) * 4;
    return std::vector<int>(p, p + 4);
  };
  EXPECT_EQ(runs, 2u);
  EXPECT_EQ(at(8, 8), (std::vector<int>{255, 32, 16, 128}));  // the texel, alpha and all
  EXPECT_EQ(at(8, 48), (std::vector<int>{255, 32, 16, 128}));
  // Blending gives 128 + 255 * 127 / 255 = 255 for alpha, while an unblended copy would leave the
  // texel's 128.
  EXPECT_NE(at(48, 8)[3], 128);  // blended over the opaque background
  // Starts from a mode other than the expected one, so a failed query cannot pass the check.
  SDL_BlendMode own = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(blended, &own);
  EXPECT_EQ(own, SDL_BLENDMODE_BLEND);
}

// Triangles of every blend mode, drawn through a white texel on a GPU
// renderer, leave the pixels they leave untextured. None on software ones.
TEST(WhiteTextureTest, TrianglesThroughItDrawThePixelsOfUntexturedOnes) {
  std::string error;
  const std::unique_ptr<GpuTarget> gpu = GpuTarget::Create(kSize, kSize, error);
  if (!gpu) GTEST_SKIP() << error;
  SDL_Renderer* renderer = gpu->renderer();
  const WhiteTexture white(renderer);
  ASSERT_NE(white.get(), nullptr);
  auto picture = [&](bool throughWhite) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    // A background that is not opaque lets differences in the target's alpha show as well.
    SDL_SetRenderDrawColor(renderer, 30, 40, 90, 200);
    SDL_RenderClear(renderer);
    {
      // Stands for drawing without a texture. It is declared before the batch, so it is destroyed
      // after it.
      const WhiteTexture none(nullptr);
      GeometryBatch batch(renderer, throughWhite ? white : none);
      const SDL_BlendMode modes[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_BLEND};
      for (int i = 0; i < 4; ++i) {
        batch.SetState(modes[i], i == 3 ? std::optional<SDL_Rect>(SDL_Rect{10, 10, 40, 30}) : std::nullopt);
        // Triangles start at x = 8, 26, 44 and 62 and are 40 wide, so neighbours overlap and their
        // modes act on each other's pixels. The last runs past the right edge at 96.
        const float x = 8.0f + 18.0f * static_cast<float>(i);
        // Colours that fall between 8-bit steps, and a gradient.
        batch.AddTriangle({x, 5}, {x + 40, 20}, {x + 5, 90}, {0.3f, 0.71f, 0.129f, 0.61f}, {0.9f, 0.2f, 0.5f, 0.33f},
                          {0.05f, 0.5f, 1, 1});
      }
    }
    return ReadPixels(renderer, {0, 0, kSize, kSize});
  };
  EXPECT_TRUE(picture(true).pixels == picture(false).pixels);
  EXPECT_EQ(WhiteTexture(SurfaceTarget::Create(kSize, kSize, error)->renderer()).get(), nullptr);
}

TEST(ToSdlColorTest, RoundsEachChannelAsLroundDoes) {
  // Exact halves, the floats either side of them, the ends and past them.
  std::vector<float> values{-1.0f, 0.0f, 1.0f, 2.0f, std::nanf(""), std::numeric_limits<float>::infinity()};
  for (int k = 0; k < 255; ++k) {
    // For k = 127 this is 0.5, which scales back to 127.5 and rounds away from zero to 128; the
    // float just below it must give 127.
    const float half = (static_cast<float>(k) + 0.5f) / 255.0f;
    values.insert(values.end(), {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f)});
  }
  for (const float v : values) {
    const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
    const int want = std::isnan(x) ? 0 : static_cast<int>(std::lround(x));
    const SDL_Color c = ToSdlColor({v, v, v, v});
    EXPECT_EQ(static_cast<int>(c.r), want) << v;
    EXPECT_EQ(static_cast<int>(c.a), want) << v;
  }
}

}  // namespace
}  // namespace ng::test
