#include "platform/backend/sdl/art_texture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl/geometry_batch.h"
#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/surface_target.h"
#include "platform/render/material.h"
#include "platform/render/vector_art.h"
#include "support/gpu_target.h"

namespace ng::test {
namespace {

constexpr int kSize = 96;
// 32 pixels a unit, y up, the origin at the target's centre: a scale the
// cache keeps exactly, so baked and drawn triangles cover the same pixels.
const Vector2 kEx{32, 0}, kEy{0, -32};
constexpr SDL_Point kOrigin{48, 48};

// Two pictures of the same art. SDL fills the edge pixels shared by two
// triangles by a rule that depends on where they lie, so a few edge pixels
// may differ; anything wrong in colour, place or order differs in many.
struct Difference {
  int changed = 0;    // pixels that differ from the background
  int differing = 0;  // pixels that differ between the pictures by more than rounding
  bool Alike() const { return differing * 50 <= changed; }
};
std::ostream& operator<<(std::ostream& os, const Difference& d) {
  return os << d.differing << " of " << d.changed << " pixels differ";
}

ArtShape Box(float x0, float y0, float x1, float y1, Color c, bool glow) {
  return ArtShape::Polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, ArtColorRole::Own, c, glow);
}

// Draws art on a striped background once as triangles and once from the
// cache, on the software target the game draws headless screenshots with.
class ArtTextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    target = SurfaceTarget::Create(kSize, kSize, error);
    ASSERT_TRUE(target) << error;
    renderer_ = target->renderer();
    cache = std::make_unique<ArtTextureCache>(renderer_);
  }

  SDL_Renderer* renderer() const { return renderer_; }

  // Dark, bright and half-transparent stripes, so glow, cover and blending all show.
  void Background() {
    SDL_SetRenderDrawBlendMode(renderer(), SDL_BLENDMODE_NONE);
    const SDL_Color stripes[] = {{20, 30, 60, 255}, {200, 120, 40, 255}, {90, 200, 160, 128}};
    for (int i = 0; i < 6; ++i) {
      const SDL_Color c = stripes[i % 3];
      SDL_SetRenderDrawColor(renderer(), c.r, c.g, c.b, c.a);
      const SDL_Rect band{0, i * kSize / 6, kSize, kSize / 6};
      SDL_RenderFillRect(renderer(), &band);
    }
  }
  RgbaImage Read() const { return ReadPixels(renderer(), {0, 0, kSize, kSize}); }

  RgbaImage AsTriangles(const VectorArt& art, const ArtTint& tint) {
    Background();
    {
      GeometryBatch batch(renderer());
      const Vector2 o{static_cast<float>(kOrigin.x), static_cast<float>(kOrigin.y)};
      for (const ArtShape& shape : art.shapes) {
        const Color color = tint.ColorOf(shape);
        if (color.a <= 0) continue;
        batch.SetState(ArtBlendMode(shape, color), std::nullopt);
        const auto at = [&](Vector2 p) { return o + kEx * p.x + kEy * p.y; };
        for (size_t i = 0; i + 2 < shape.triangles.size(); i += 3)
          batch.AddTriangle(at(shape.triangles[i]), at(shape.triangles[i + 1]), at(shape.triangles[i + 2]), color);
      }
    }
    return Read();
  }
  RgbaImage Baked(const VectorArt& art, const ArtTint& tint) {
    const BakedArt* baked = cache->Find(art, kEx, kEy, tint);
    EXPECT_TRUE(baked);
    return Drawn(baked);
  }
  // `ownModes`: every piece blends as its texture does, not with its own mode.
  RgbaImage Drawn(const BakedArt* baked, bool ownModes = false) {
    Background();
    if (baked) {
      GeometryBatch batch(renderer());
      for (const BakedArt::Piece& p : baked->pieces)
        batch.DrawTexture(p.texture, p.source,
                          {kOrigin.x + p.at.x, kOrigin.y + p.at.y, p.source.w, p.source.h}, std::nullopt,
                          kNoColorMod, ownModes ? std::nullopt : std::optional<SDL_BlendMode>(p.mode));
    }
    return Read();
  }
  // A wide opaque tile on a faint one a little larger, which makes the look
  // blend: its inside draws unblended, into the pixels blending leaves.
  void ExpectTheOpaqueInsideDrawsUnblended() {
    const VectorArt tile{{Box(-2.8f, -1.2f, 2.8f, 1.2f, {1, 1, 1, 0.3f}, false),
                          Box(-2.6f, -1, 2.6f, 1, {0.1f, 0.1f, 0.2f, 1}, false)}};
    const ArtTint tint{material, Color::white(), 1};
    const BakedArt* baked = cache->Find(tile, kEx, kEy, tint);
    ASSERT_TRUE(baked);
    long unblended = 0, blended = 0;
    for (const BakedArt::Piece& p : baked->pieces)
      (p.mode == SDL_BLENDMODE_NONE ? unblended : blended) += static_cast<long>(p.source.w) * p.source.h;
    EXPECT_GT(unblended, 160 * 40) << "most of the inside";
    EXPECT_GT(blended, 0);
    EXPECT_LE(baked->pieces.size(), 40u);
    EXPECT_TRUE(Drawn(baked).pixels == Drawn(baked, true).pixels);
  }
  // `channels`: 4 with alpha, 3 for colour alone.
  Difference Compare(const RgbaImage& a, const RgbaImage& b, size_t channels = 4) {
    Background();
    const RgbaImage ground = Read();
    Difference d;
    for (size_t i = 0; i + 3 < a.pixels.size(); i += 4) {
      bool changed = false, differing = false;
      for (size_t c = i; c < i + channels; ++c) {
        differing = differing || std::abs(a.pixels[c] - b.pixels[c]) > 3;
        changed = changed || a.pixels[c] != ground.pixels[c];
      }
      d.changed += changed;
      d.differing += differing;
    }
    return d;
  }

  std::unique_ptr<SurfaceTarget> target;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<ArtTextureCache> cache;
  Material material;
};

// The same pictures on a GPU renderer (a hidden window's, drawing into a
// texture), where looks are premultiplied; skipped where there is none.
class GpuArtTextureCacheTest : public ArtTextureCacheTest {
 protected:
  void SetUp() override {
    std::string error;
    gpu_ = GpuTarget::Create(kSize, kSize, error);
    if (!gpu_) GTEST_SKIP() << error;
    renderer_ = gpu_->renderer();
    cache = std::make_unique<ArtTextureCache>(renderer_);
  }
  void TearDown() override {
    cache.reset();
    gpu_.reset();
  }

  std::unique_ptr<GpuTarget> gpu_;
};

struct ShapeCase {
  const char* what;
  std::vector<ArtShape> shapes;
};

// Bodies and glow in every order that makes a look split or clamp.
std::vector<ShapeCase> LayeredShapes() {
  const Color opaque{0.2f, 0.8f, 0.3f, 1}, half{0.9f, 0.1f, 0.6f, 0.5f}, faint{0.3f, 0.5f, 1, 0.2f};
  const Color light{1, 0.7f, 0.2f, 0.6f};
  return {
      {"opaque body", {Box(-0.8f, -0.5f, 0.8f, 0.5f, opaque, false)}},
      {"blended over blended", {Box(-1, -1, 0.5f, 0.5f, half, false), Box(-0.5f, -0.5f, 1, 1, faint, false)}},
      {"glow over a body", {Box(-0.8f, -0.5f, 0.8f, 0.5f, half, false), ArtShape::Circle({0, 0}, 0.7f, ArtColorRole::Own, light, true)}},
      {"body over glow", {ArtShape::Circle({0, 0}, 1.2f, ArtColorRole::Own, light, true), Box(-0.5f, -0.3f, 0.5f, 0.3f, half, false)}},
      {"glow, body, glow",
       {ArtShape::Ring({0, 0}, 1, 0.3f, ArtColorRole::Own, light, true), Box(-0.6f, -0.6f, 0.6f, 0.6f, opaque, false),
        ArtShape::Stroke({{-1.2f, -1.2f}, {1.2f, 1.2f}}, 0.2f, ArtColorRole::Own, faint, true)}},
  };
}

TEST_F(ArtTextureCacheTest, BakedArtDrawsThePixelsItsTrianglesDraw) {
  EXPECT_FALSE(cache->premultiplied());
  const std::vector<ShapeCase> cases = LayeredShapes();
  // The cache knows entries by address: keep each alive, as the registry does.
  std::vector<VectorArt> arts;
  for (const ShapeCase& c : cases) arts.push_back({c.shapes});
  for (size_t i = 0; i < arts.size(); ++i) {
    const ShapeCase& c = cases[i];
    const VectorArt& art = arts[i];
    const ArtTint tint{material, Color::white(), 1};
    const Difference d = Compare(AsTriangles(art, tint), Baked(art, tint));
    EXPECT_TRUE(d.Alike()) << c.what << ": " << d;
    EXPECT_GT(d.changed, 200) << c.what << ": the art drew nothing";
  }
}

TEST_F(GpuArtTextureCacheTest, PremultipliedLooksDrawThePixelsTheirTrianglesDraw) {
  ASSERT_TRUE(cache->premultiplied());
  const std::vector<ShapeCase> cases = LayeredShapes();
  std::vector<VectorArt> arts;
  for (const ShapeCase& c : cases) arts.push_back({c.shapes});
  // Looks are rasterised by SDL's software renderer, whose edge pixels the
  // GPU's triangles would not match: compare with triangles drawn there.
  std::string error;
  const std::unique_ptr<SurfaceTarget> software = SurfaceTarget::Create(kSize, kSize, error);
  ASSERT_TRUE(software) << error;
  auto onSoftware = [&](const VectorArt& art, const ArtTint& tint) {
    SDL_Renderer* gpu = std::exchange(renderer_, software->renderer());
    RgbaImage image = AsTriangles(art, tint);
    renderer_ = gpu;
    return image;
  };
  for (size_t i = 0; i < arts.size(); ++i) {
    const ShapeCase& c = cases[i];
    const ArtTint tint{material, Color::white(), 1};
    // The software renderer rounds alpha down a little with each blend; only
    // the colour shows on screen.
    const Difference d = Compare(onSoftware(arts[i], tint), Baked(arts[i], tint), 3);
    EXPECT_TRUE(d.Alike()) << c.what << ": " << d;
    EXPECT_GT(d.changed, 200) << c.what << ": the art drew nothing";
  }
  // One texture for every look that blends, glow or not, so that copies of
  // different looks can share a draw; the opaque body is a plain copy.
  std::vector<SDL_Texture*> textures;
  for (const VectorArt& art : arts)
    for (SDL_Texture* t : cache->Find(art, kEx, kEy, {material, Color::white(), 1})->textures)
      if (std::find(textures.begin(), textures.end(), t) == textures.end()) textures.push_back(t);
  ASSERT_EQ(textures.size(), 2u);
  SDL_BlendMode body = SDL_BLENDMODE_BLEND, rest = SDL_BLENDMODE_NONE;
  SDL_GetTextureBlendMode(textures[0], &body);
  SDL_GetTextureBlendMode(textures[1], &rest);
  EXPECT_EQ(body, SDL_BLENDMODE_NONE);
  EXPECT_NE(rest, SDL_BLENDMODE_NONE);
}

TEST_F(ArtTextureCacheTest, TheOpaqueInsideOfABlendedLookDrawsUnblended) { ExpectTheOpaqueInsideDrawsUnblended(); }

TEST_F(GpuArtTextureCacheTest, TheOpaqueInsideOfAPremultipliedLookDrawsUnblended) {
  ExpectTheOpaqueInsideDrawsUnblended();
}

TEST_F(ArtTextureCacheTest, MaterialColoursAndFlickerAlphaMakeTheirOwnLooks) {
  const VectorArt art{{ArtShape::Circle({0, 0}, 0.8f, ArtColorRole::MaterialColor, Color::white(), true),
                       Box(-0.4f, -0.4f, 0.4f, 0.4f, {1, 1, 1, 0.7f}, false)}};
  material.SetColor(Color::red());
  struct Case {
    Color rendererColor;
    float alpha;
  };
  const Case cases[] = {{Color::white(), 1}, {Color::green(), 1}, {Color::green(), 0.25f}};
  for (const Case& c : cases) {
    const ArtTint tint{material, c.rendererColor, c.alpha};
    EXPECT_TRUE(Compare(AsTriangles(art, tint), Baked(art, tint)).Alike());
  }
  EXPECT_EQ(cache->bakes(), 3u);
  material.SetColor(Color::blue());
  const ArtTint blue{material, Color::white(), 1};
  EXPECT_TRUE(Compare(AsTriangles(art, blue), Baked(art, blue)).Alike());
  EXPECT_EQ(cache->bakes(), 4u);
}

TEST_F(ArtTextureCacheTest, LooksAreBakedOnceAndSharedWithinARoundingStep) {
  VectorArtRegistry::Clear();
  ArtTextureCache looks(renderer());
  const VectorArt art{{Box(-0.5f, -0.5f, 0.5f, 0.5f, Color::white(), false)}};
  const ArtTint tint{material, Color::white(), 1};
  const BakedArt* first = looks.Find(art, kEx, kEy, tint);
  ASSERT_TRUE(first);
  EXPECT_EQ(looks.Find(art, kEx, kEy, tint), first);
  EXPECT_EQ(looks.Find(art, kEx * 1.004f, kEy * 1.004f, tint), first);  // under a step of scale
  EXPECT_EQ(looks.Find(art, {32, 0.1f}, {0.1f, -32}, tint), first);    // under a step of turn
  EXPECT_EQ(looks.bakes(), 1u);
  EXPECT_NE(looks.Find(art, kEx * 1.1f, kEy * 1.1f, tint), first);
  EXPECT_NE(looks.Find(art, {31, 8}, {8, -31}, tint), first);
  EXPECT_NE(looks.Find(art, kEx, kEy, {material, Color::red(), 1}), first);
  // A long thin look keeps its width: each axis is rounded to its own length.
  EXPECT_NE(looks.Find(art, {0.3f, 0}, {0, -64}, tint), looks.Find(art, {0.45f, 0}, {0, -64}, tint));
  EXPECT_EQ(looks.bakes(), 6u);
  EXPECT_EQ(looks.looks(), 6u);

  // A changed registry may have changed the entry behind the same address.
  VectorArtRegistry::Add("anything", {});
  EXPECT_TRUE(looks.Find(art, kEx, kEy, tint));
  EXPECT_EQ(looks.looks(), 1u);
  EXPECT_EQ(looks.bakes(), 7u);
  VectorArtRegistry::Clear();
}

TEST_F(ArtTextureCacheTest, APassBakesAFewLooksAndTheRestWait) {
  const VectorArt art{{Box(-0.5f, -0.5f, 0.5f, 0.5f, Color::white(), false)}};
  const ArtTint tint{material, Color::white(), 1};
  auto turned = [](int i) {  // a different look for each i
    const float a = static_cast<float>(i) * 0.2f;
    return std::pair{Vector2{32 * std::cos(a), 32 * std::sin(a)}, Vector2{32 * std::sin(a), -32 * std::cos(a)}};
  };
  constexpr int kMore = ArtTextureCache::kBakesPerPass + 4;
  int baked = 0;
  for (int i = 0; i < kMore; ++i) baked += cache->Find(art, turned(i).first, turned(i).second, tint) != nullptr;
  EXPECT_EQ(baked, ArtTextureCache::kBakesPerPass);
  cache->EndPass();
  baked = 0;
  for (int i = 0; i < kMore; ++i) baked += cache->Find(art, turned(i).first, turned(i).second, tint) != nullptr;
  EXPECT_EQ(baked, kMore);
  EXPECT_EQ(cache->bakes(), static_cast<uint64_t>(kMore));
}

TEST_F(ArtTextureCacheTest, ALargeLookBakesInTheBackgroundIntoTheSamePixels) {
  // Axes far past kBackgroundBakePixels; the art stays within the target.
  const Vector2 ex{640, 0}, ey{0, -640};
  const VectorArt large{{Box(-0.05f, -0.05f, 0.04f, 0.03f, Color{0.9f, 0.1f, 0.6f, 0.5f}, false),
                         ArtShape::Circle({0, 0}, 0.05f, ArtColorRole::Own, Color{1, 0.7f, 0.2f, 0.6f}, true)}};
  const VectorArt small{{Box(-0.5f, -0.5f, 0.5f, 0.5f, Color::white(), false)}};
  const ArtTint tint{material, Color::white(), 1};
  const RgbaImage atOnce = Drawn(cache->Find(large, ex, ey, tint));

  ArtTextureCache background(renderer());
  background.BakeLargeLooksInBackground();
  EXPECT_TRUE(background.Find(small, kEx, kEy, tint)) << "a small look still bakes at once";
  const BakedArt* baked = background.Find(large, ex, ey, tint);
  EXPECT_FALSE(baked) << "its triangles stand in while a worker draws it";
  // The worker's own time, bounded: each pass asks again, as frames do.
  for (int pass = 0; !baked && pass < 1'000'000; ++pass) {
    background.EndPass();
    baked = background.Find(large, ex, ey, tint);
  }
  ASSERT_TRUE(baked);
  EXPECT_EQ(background.bakes(), 2u);
  const Difference d = Compare(atOnce, Drawn(baked));
  EXPECT_EQ(d.differing, 0) << d;
  EXPECT_GT(d.changed, 200) << "the art drew nothing";
}

TEST_F(ArtTextureCacheTest, LooksUnusedForAWhileAreDropped) {
  const VectorArt art{{Box(-0.5f, -0.5f, 0.5f, 0.5f, Color::white(), false)}};
  const ArtTint tint{material, Color::white(), 1};
  ASSERT_TRUE(cache->Find(art, kEx, kEy, tint));
  ASSERT_TRUE(cache->Find(art, kEx * 2, kEy * 2, tint));
  for (uint64_t pass = 0; pass < ArtTextureCache::kIdlePasses + 60; ++pass) {
    cache->Find(art, kEx, kEy, tint);  // kept in use
    cache->EndPass();
  }
  EXPECT_EQ(cache->looks(), 1u);
  // Asked again as before, a dropped look is baked anew.
  const uint64_t bakes = cache->bakes();
  EXPECT_TRUE(cache->Find(art, kEx * 2, kEy * 2, tint));
  EXPECT_EQ(cache->bakes(), bakes + 1);
  EXPECT_EQ(cache->looks(), 2u);
}

TEST_F(ArtTextureCacheTest, ArtByNameFollowsTheRegistry) {
  VectorArtRegistry::Clear();
  VectorArtRegistry::Add("test/art_by_name", {{Box(-0.5f, -0.5f, 0.5f, 0.5f, Color::white(), false)}});
  EXPECT_EQ(&cache->Art("test/art_by_name"), VectorArtRegistry::Find("test/art_by_name"));
  EXPECT_EQ(&cache->Art("test/no_such_art"), &VectorArtRegistry::Fallback());
  // Entries added or replaced later show from then on.
  VectorArtRegistry::Add("test/no_such_art", {});
  VectorArtRegistry::Add("test/art_by_name", {{Box(-1, -1, 1, 1, Color::red(), false)}});
  EXPECT_EQ(&cache->Art("test/no_such_art"), VectorArtRegistry::Find("test/no_such_art"));
  EXPECT_EQ(cache->Art("test/art_by_name").shapes.front().color, Color::red());
  VectorArtRegistry::Clear();
}

TEST_F(ArtTextureCacheTest, AnOpaqueTileIsAPlainCopyAndEmptySpaceIsNotBlitted) {
  const ArtTint tint{material, Color::white(), 1};
  const VectorArt tile{{Box(-1, -1, 1, 1, {0.1f, 0.1f, 0.2f, 1}, false),
                        ArtShape::Circle({0.3f, 0.2f}, 0.4f, ArtColorRole::Own, {1, 1, 1, 0.3f}, true)}};
  const BakedArt* baked = cache->Find(tile, kEx, kEy, tint);
  ASSERT_TRUE(baked);
  ASSERT_EQ(baked->textures.size(), 1u);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(baked->textures[0], &mode);
  EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
  EXPECT_TRUE(Compare(AsTriangles(tile, tint), Baked(tile, tint)).Alike());

  // A thin slanted stroke: its pieces cover far less than its box.
  const VectorArt slash{{ArtShape::Stroke({{-1.4f, -1.4f}, {1.4f, 1.4f}}, 0.08f, ArtColorRole::Own, Color::white(), true)}};
  const BakedArt* thin = cache->Find(slash, kEx, kEy, tint);
  ASSERT_TRUE(thin);
  long area = 0;
  for (const BakedArt::Piece& p : thin->pieces) area += static_cast<long>(p.source.w) * p.source.h;
  EXPECT_LT(area, 90 * 90 / 3);
  EXPECT_TRUE(Compare(AsTriangles(slash, tint), Baked(slash, tint)).Alike());
}

// Textures drawn between batched triangles keep their place in the order: a
// table of overlapping draws with mixed blend modes, batched and one by one.
TEST_F(ArtTextureCacheTest, BatchedTrianglesAndTexturesKeepTheirOrder) {
  const VectorArt glowDisc{{ArtShape::Circle({0, 0}, 0.6f, ArtColorRole::Own, {0.2f, 0.9f, 0.4f, 0.8f}, true),
                            Box(-0.3f, -0.3f, 0.3f, 0.3f, {0.9f, 0.2f, 0.2f, 0.6f}, false)}};
  const BakedArt* disc = cache->Find(glowDisc, kEx, kEy, {material, Color::white(), 1});
  ASSERT_TRUE(disc);
  struct Step {
    SDL_BlendMode mode;  // triangles in this mode; SDL_BLENDMODE_INVALID: the texture
    Color color;
    float x;  // left edge of the triangles' square
  };
  const SDL_BlendMode kTexture = SDL_BLENDMODE_INVALID;
  const std::vector<Step> steps = {
      {SDL_BLENDMODE_NONE, {0.1f, 0.3f, 0.9f, 1}, 10}, {SDL_BLENDMODE_BLEND, {1, 1, 0, 0.5f}, 30},
      {kTexture, {}, 0},                               {SDL_BLENDMODE_ADD, {0.5f, 0, 0.5f, 1}, 40},
      {SDL_BLENDMODE_ADD, {0, 0.4f, 0, 1}, 20},        {SDL_BLENDMODE_BLEND, {0, 0, 0, 0.7f}, 50},
      {kTexture, {}, 0},                               {SDL_BLENDMODE_NONE, {0.8f, 0.8f, 0.8f, 1}, 60},
  };
  auto draw = [&](bool flushEach) {
    Background();
    GeometryBatch batch(renderer());
    for (const Step& s : steps) {
      if (s.mode == kTexture) {
        for (const BakedArt::Piece& p : disc->pieces)
          batch.DrawTexture(p.texture, p.source, {kOrigin.x + p.at.x, kOrigin.y + p.at.y, p.source.w, p.source.h},
                            SDL_Rect{0, 0, kSize, kSize}, kNoColorMod, p.mode);
      } else {
        batch.SetState(s.mode, SDL_Rect{0, 0, kSize, kSize});
        const Vector2 a{s.x, 20}, b{s.x + 30, 20}, c{s.x + 30, 80}, d{s.x, 80};
        batch.AddTriangle(a, b, c, s.color);
        batch.AddTriangle(a, c, d, s.color);
      }
      if (flushEach) batch.Flush();
    }
    batch.Flush();
    return Read();
  };
  const RgbaImage batched = draw(false), oneByOne = draw(true);
  EXPECT_TRUE(batched.pixels == oneByOne.pixels);
  EXPECT_GT(Compare(batched, oneByOne).changed, 2000);
}

}  // namespace
}  // namespace ng::test
