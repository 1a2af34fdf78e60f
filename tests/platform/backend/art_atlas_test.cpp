/*
 * Packs small surfaces into shared atlas textures and checks where they land, how they blend and
 * when pages come and go. Add returns a slot, a texture with a rectangle in it, and Release gives
 * that space back. Pages are kept apart by blend mode, since the mode belongs to the whole
 * texture. The pixel checks copy a slot to a software target and read it back.
 */
#include "platform/backend/sdl/art_atlas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/surface_target.h"

namespace ng::test {
namespace {

constexpr int kSize = 64;

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface Filled(int w, int h, Uint32 argb) {
  Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(s.get(), nullptr, argb);
  return s;
}

class ArtAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    target = SurfaceTarget::Create(kSize, kSize, error);
    ASSERT_TRUE(target) << error;
    atlas = std::make_unique<ArtAtlas>(target->renderer());
  }
  // The slot copied to the target's corner over black, as RGBA bytes.
  RgbaImage Copied(const ArtAtlas::Slot& slot) {
    SDL_SetRenderDrawColor(target->renderer(), 0, 0, 0, 255);
    SDL_RenderClear(target->renderer());
    const SDL_Rect to{0, 0, slot.rect.w, slot.rect.h};
    SDL_RenderCopy(target->renderer(), slot.texture, &slot.rect, &to);
    return ReadPixels(target->renderer(), to);
  }

  // Members are destroyed in reverse order, so the atlas goes before the target whose renderer it
  // was made with. Keep this order.
  std::unique_ptr<SurfaceTarget> target;
  std::unique_ptr<ArtAtlas> atlas;
};

TEST_F(ArtAtlasTest, ImagesOfAModeShareAPageApartAndKeepTheirPixels) {
  struct Image {
    int w, h;
    Uint32 argb;
    SDL_BlendMode mode;
  };
  // The ADD image stands between the BLEND ones, so the last image has to go back to the first
  // page instead of opening a third.
  const Image images[] = {{10, 6, 0xffff0000u, SDL_BLENDMODE_BLEND}, {7, 6, 0xff00ff00u, SDL_BLENDMODE_BLEND},
                          {20, 3, 0xff0000ffu, SDL_BLENDMODE_BLEND}, {5, 5, 0xff808080u, SDL_BLENDMODE_ADD},
                          {12, 9, 0xffffff00u, SDL_BLENDMODE_BLEND}};
  std::vector<ArtAtlas::Slot> slots;
  for (const Image& i : images) {
    Surface s = Filled(i.w, i.h, i.argb);
    const std::optional<ArtAtlas::Slot> slot = atlas->Add(*s, i.mode);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->rect.w, i.w);
    EXPECT_EQ(slot->rect.h, i.h);
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetTextureBlendMode(slot->texture, &mode);
    EXPECT_EQ(mode, i.mode);
    slots.push_back(*slot);
  }
  EXPECT_EQ(atlas->pages(), 2u);
  EXPECT_EQ(slots[0].texture, slots[4].texture);
  EXPECT_NE(slots[0].texture, slots[3].texture);
  for (size_t a = 0; a < slots.size(); ++a)
    for (size_t b = a + 1; b < slots.size(); ++b) {
      if (slots[a].texture != slots[b].texture) continue;
      // A pixel of gap: grown by one, no two meet.
      const SDL_Rect ga{slots[a].rect.x, slots[a].rect.y, slots[a].rect.w + 1, slots[a].rect.h + 1};
      // For a slot 10 wide at x = 0 the grown rectangle covers columns 0 to 10, so a neighbour to
      // its right must begin at 11 or later.
      EXPECT_FALSE(SDL_HasIntersection(&ga, &slots[b].rect)) << a << " and " << b;
    }
  for (size_t i = 0; i < slots.size(); ++i) {
    if (images[i].mode != SDL_BLENDMODE_BLEND) continue;
    const RgbaImage got = Copied(slots[i]);
    // The casts keep the low eight bits of each shift, turning packed ARGB into the RGBA order of
    // the pixels read: 0xffff0000 gives 255, 0, 0, 255.
    const Uint8 want[4] = {static_cast<Uint8>(images[i].argb >> 16), static_cast<Uint8>(images[i].argb >> 8),
                           static_cast<Uint8>(images[i].argb), 255};
    for (size_t p = 0; p < got.pixels.size(); ++p) ASSERT_EQ(got.pixels[p], want[p % 4]) << "image " << i;
  }
}

TEST_F(ArtAtlasTest, AFullPageGetsASiblingAndReleasedPagesAreReused) {
  // With its pixel of gap each image takes a quarter of the page's side, so four rows of four fill
  // it and the seventeenth needs a new page.
  constexpr int kSide = ArtAtlas::kPageSize / 4 - 1;  // sixteen to a page with their gaps
  std::vector<ArtAtlas::Slot> slots;
  Surface s = Filled(kSide, kSide, 0xffffffffu);
  for (int i = 0; i < 17; ++i) slots.push_back(*atlas->Add(*s, SDL_BLENDMODE_ADD));
  EXPECT_EQ(atlas->pages(), 2u);
  EXPECT_NE(slots[0].texture, slots[16].texture);
  atlas->Release(slots[16]);  // the sibling emptied: gone
  EXPECT_EQ(atlas->pages(), 1u);
  for (int i = 0; i < 16; ++i) atlas->Release(slots[i]);
  EXPECT_EQ(atlas->pages(), 1u);  // the last page of a mode stays, empty
  // Landing at the corner shows that the sixteen releases gave back the whole page, not just
  // scattered holes.
  const std::optional<ArtAtlas::Slot> again = atlas->Add(*s, SDL_BLENDMODE_ADD);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->rect.x, 0);
  EXPECT_EQ(again->rect.y, 0);
  EXPECT_EQ(atlas->pages(), 1u);
}

TEST_F(ArtAtlasTest, AnImageLargerThanAPageHasItsOwnTexture) {
  // Only the width exceeds the page; one side too long is enough.
  Surface big = Filled(ArtAtlas::kPageSize + 10, 4, 0xff102030u);
  const std::optional<ArtAtlas::Slot> slot = atlas->Add(*big, SDL_BLENDMODE_NONE);
  ASSERT_TRUE(slot);
  int w = 0, h = 0;
  SDL_QueryTexture(slot->texture, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, ArtAtlas::kPageSize + 10);
  EXPECT_EQ(h, 4);
  // Unlike an emptied shared page, an image's own texture is not kept for reuse, so the count
  // falls to zero.
  atlas->Release(*slot);
  EXPECT_EQ(atlas->pages(), 0u);
}

}  // namespace
}  // namespace ng::test
