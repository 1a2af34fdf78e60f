// Art entries drawn once into textures, per look (the entry, the object's
// rotation and scale in target pixels, its colours), so that a frame blits
// one or two textures per object instead of filling its many small, mostly
// additive triangles: SDL's software renderer blends every triangle through
// a temporary surface of its own.
//
// A baked look is right on any background. Drawn onto transparent black with
// the shapes' own blend modes, each pixel ends up with colour C and cover A,
// and the entry turns any pixel d into d × (1 − A) + C. Where the renderer
// blends premultiplied colour (GPU renderers), that is one texture: C and A
// as drawn. Elsewhere (SDL's software renderer) it is two: a blended texture
// of colour s = C / A (clamped) and alpha A gives d × (1 − A) + s × A, and an
// additive one adds what glow put beyond that. A blended shape over glow
// starts a new layer, so that glow saturating a bright background clamps
// before the blend, as it does when drawn shape by shape.
//
// Each local axis is rounded to a 64th of its length in pixels (lengths in
// steps of 2^(1/32)) and the origin to whole pixels, so objects that turn or
// grow slowly share their looks. Looks unused for a while are dropped.
//
// Most objects ask with the very axes and tint they, or a twin, asked with
// the frame before: a small table of recent exact questions answers those
// without the rounding and the hashing of a key.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/art_atlas.h"
#include "platform/backend/sdl/art_rasteriser.h"
#include "platform/core/math.h"
#include "platform/render/vector_art.h"

namespace ng {

// Parts of textures to draw in order with `mode`, each at the object's
// origin (rounded to a pixel) moved by `at`; no pieces: nothing shows.
struct BakedArt {
  struct Piece {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_Point at;
    SDL_BlendMode mode;
  };
  std::vector<Piece> pieces;
  std::vector<SDL_Texture*> textures;  // the cache's (shared atlas pages)
};

class ArtTextureCache {
 public:
  // Textures are made for `renderer`, which must outlive the cache.
  explicit ArtTextureCache(SDL_Renderer* renderer);
  ~ArtTextureCache();
  ArtTextureCache(const ArtTextureCache&) = delete;
  ArtTextureCache& operator=(const ArtTextureCache&) = delete;

  // `art` (a registry entry, or one that lives as long as the cache: looks
  // know it by address) as drawn by an object whose local x and y axes are
  // `ex` and `ey` target pixels long. nullptr: draw its triangles instead (the pass has
  // used up its bakes, or the look would be too large a texture).
  const BakedArt* Find(const VectorArt& art, Vector2 ex, Vector2 ey, const ArtTint& tint);
  // The corners of the box round every point of `art`, local units.
  const std::array<Vector2, 4>& LocalBox(const VectorArt& art);
  // The registry entry named `name` (VectorArtRegistry::Resolve), remembered
  // until the registry changes.
  const VectorArt& Art(std::string_view name);
  // Ends a drawing pass: bakes are allowed again; looks unused for a while go.
  void EndPass();
  // From now on a look larger than kBackgroundBakePixels is drawn on a worker
  // thread while its triangles stand in for it, so no one frame waits for it.
  // Off by default: a single picture (a screenshot) needs every look at once.
  void BakeLargeLooksInBackground() { backgroundBakes_ = true; }

  size_t looks() const { return looks_.size(); }
  const ArtAtlas& atlas() const { return atlas_; }
  uint64_t bakes() const { return bakes_; }
  // Whether looks are single premultiplied textures (see above).
  bool premultiplied() const { return premultiplied_; }

  // Bakes per pass: a frame full of new looks costs little more than drawing them.
  static constexpr int kBakesPerPass = 16;
  // Passes a look may go unused before its textures are dropped.
  static constexpr uint64_t kIdlePasses = 240;
  // Target pixels spanned by both axes above which a look may bake in the background.
  static constexpr float kBackgroundBakePixels = 512 * 512;

 private:
  struct Key {
    const VectorArt* art;
    std::array<int, 2> scaleSteps;  // of the x and y axes' lengths
    std::array<int8_t, 4> axes;     // the axes in steps of their own lengths
    std::array<int16_t, 17> colors;  // four role colours and the alpha, in 255ths
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Look {
    std::optional<BakedArt> baked;  // nullopt: too large, drawn as triangles
    std::vector<ArtAtlas::Slot> slots;  // where its pixels live
    uint64_t lastUsed = 0;
    std::future<std::optional<RasterisedArt>> drawing;  // valid while a worker draws it
  };

  // Find's question as asked, bit for bit.
  struct Question {
    const VectorArt* art;
    std::array<float, 21> values;  // the axes, the role colours and the alpha
    bool operator==(const Question& q) const;
  };
  struct Recent {
    Question question{};
    Look* look = nullptr;
    uint64_t generation = 0;  // of looks_ when it was answered
  };
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };

  void ForgetIfArtChanged();
  void Drop(Look& look);
  // The look for `key`, made if the pass may still bake; nullptr if not.
  Look* FindOrMake(const Key& key, const VectorArt& art, const Vector2 (&rounded)[2], const ArtTint& tint);
  // Packs the layers of a drawn look into the atlas; nullopt: too large.
  std::optional<BakedArt> Pack(std::optional<RasterisedArt> drawn, std::vector<ArtAtlas::Slot>& slots);

  ArtAtlas atlas_;
  bool premultiplied_;
  std::unordered_map<Key, Look, KeyHash> looks_;
  std::unordered_map<const VectorArt*, std::array<Vector2, 4>> boxes_;
  std::unordered_map<std::string, const VectorArt*, NameHash, std::equal_to<>> arts_;
  std::array<Recent, 256> recent_{};
  uint64_t generation_ = 1;  // changes whenever looks go
  uint64_t artRevision_ = VectorArtRegistry::Revision();
  uint64_t pass_ = 0;
  uint64_t bakes_ = 0;
  int bakesThisPass_ = 0;
  bool backgroundBakes_ = false;
};

}  // namespace ng
