/*
 * Packs images into shared textures and gives back the rect each one landed in. Add tries the
 * pages of the wanted blend mode in turn, opens another when none has room, and copies the pixels
 * in; Release only counts down, and space comes back once a page's count reaches zero. Slots name
 * their page by its texture, so each slot must be released just once or the count goes wrong.
 */
#include "platform/backend/sdl/art_atlas.h"

#include <algorithm>

namespace ng {

ArtAtlas::~ArtAtlas() {
  for (const auto& page : pages_) SDL_DestroyTexture(page->texture);
}

ArtAtlas::Page* ArtAtlas::NewPage(int w, int h, SDL_BlendMode mode, bool shared) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, mode);
  pages_.push_back(std::make_unique<Page>(Page{texture, mode, shared, {}, 0}));
  if (shared) Clear(*pages_.back());
  return pages_.back().get();
}

// A new texture's pixels are undefined, an old page's are old images: the
// gaps between images must stay clear, should a copy ever be filtered.
void ArtAtlas::Clear(Page& page) {
  const std::vector<Uint32> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
  SDL_UpdateTexture(page.texture, nullptr, clear.data(), kPageSize * 4);
  page.shelves.clear();
}

// The lowest shelf that takes the image without wasting more than half its
// height, else a new shelf under the last.
std::optional<SDL_Rect> ArtAtlas::Place(Page& page, int w, int h) {
  Shelf* best = nullptr;
  // An image 20 high takes shelves of 20 to 32; among those with room the lowest wins.
  for (Shelf& s : page.shelves)
    if (s.height >= h && s.height <= h + h / 2 + 2 && s.used + w <= kPageSize && (!best || s.height < best->height))
      best = &s;
  if (!best) {
    const int y = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    if (y + h > kPageSize) return std::nullopt;
    page.shelves.push_back({y, h, 0});
    best = &page.shelves.back();
  }
  const SDL_Rect at{best->used, best->y, w, h};
  best->used += w;
  return at;
}

std::optional<ArtAtlas::Slot> ArtAtlas::Add(SDL_Surface& image, SDL_BlendMode mode) {
  const int w = image.w + 1, h = image.h + 1;  // a pixel of gap right and below
  Page* page = nullptr;
  std::optional<SDL_Rect> at;
  // The gap counts here, so 1023 is the longest side that still shares a page.
  if (w > kPageSize || h > kPageSize) {
    page = NewPage(image.w, image.h, mode, false);
    at = SDL_Rect{0, 0, image.w, image.h};
  } else {
    // Place reserves the room as it answers, so the search must stop at the first page that takes
    // the image.
    for (const auto& p : pages_)
      if (p->shared && p->mode == mode && (at = Place(*p, w, h))) {
        page = p.get();
        break;
      }
    if (!page && (page = NewPage(kPageSize, kPageSize, mode, true))) at = Place(*page, w, h);
  }
  if (!page || !at) return std::nullopt;
  // The slot leaves out the gap, which stays clear on the page.
  const SDL_Rect rect{at->x, at->y, image.w, image.h};
  if (SDL_MUSTLOCK(&image)) SDL_LockSurface(&image);
  SDL_UpdateTexture(page->texture, &rect, image.pixels, image.pitch);
  if (SDL_MUSTLOCK(&image)) SDL_UnlockSurface(&image);
  ++page->images;
  return Slot{page->texture, rect};
}

void ArtAtlas::Release(const Slot& slot) {
  auto it = std::find_if(pages_.begin(), pages_.end(), [&](const auto& p) { return p->texture == slot.texture; });
  if (it == pages_.end() || --(*it)->images > 0) return;
  Page& page = **it;
  const bool others = std::any_of(pages_.begin(), pages_.end(), [&](const auto& p) {
    return p.get() != &page && p->shared && p->mode == page.mode;
  });
  // The last shared page of a mode is emptied and kept, so the next Add needs no new texture.
  if (page.shared && !others) {
    Clear(page);
    return;
  }
  SDL_DestroyTexture(page.texture);
  pages_.erase(it);
}

}  // namespace ng
