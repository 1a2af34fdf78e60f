// Shared textures that baked looks are packed into, a set per blend mode, so
// that copies of different looks in a row come from one texture: SDL sends
// such a run to the GPU as one draw instead of one per copy.
//
// Images are packed on shelves (rows of one height). A page that is full
// gets a sibling; a page whose images are all released starts empty again
// (or goes, when its mode has others). Images too large for a page get a
// texture of their own.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

namespace ng {

class ArtAtlas {
 public:
  // Where an image went: `rect` within `texture`.
  struct Slot {
    SDL_Texture* texture;
    SDL_Rect rect;
  };

  // Textures are made for `renderer`, which must outlive the atlas.
  explicit ArtAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ArtAtlas();
  ArtAtlas(const ArtAtlas&) = delete;
  ArtAtlas& operator=(const ArtAtlas&) = delete;

  // Copies `image` (ARGB8888) into a texture drawn with `mode`; nullopt if
  // SDL could not make one.
  std::optional<Slot> Add(SDL_Surface& image, SDL_BlendMode mode);
  // Frees the place of a slot that Add returned.
  void Release(const Slot& slot);

  size_t pages() const { return pages_.size(); }

  // Sides of a page, in pixels; images are kept a pixel apart.
  static constexpr int kPageSize = 1024;

 private:
  struct Shelf {
    int y, height, used;
  };
  struct Page {
    SDL_Texture* texture;
    SDL_BlendMode mode;
    bool shared;  // false: one image's own texture
    std::vector<Shelf> shelves;
    int images = 0;
  };

  static std::optional<SDL_Rect> Place(Page& page, int w, int h);
  static void Clear(Page& page);
  Page* NewPage(int w, int h, SDL_BlendMode mode, bool shared);

  SDL_Renderer* renderer_;
  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace ng
