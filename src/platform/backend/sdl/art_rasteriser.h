// A look of vector art drawn into surfaces on the CPU, before any texture is
// made of it: it touches no renderer of the game's, so any thread may make it.
// The layers are what ArtTextureCache packs into its atlas (see there).
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/vector_art.h"

namespace ng {

class Material;

// How a shape of colour `color` draws: glow adds; opaque shapes skip
// blending, which the software renderer fills much faster.
SDL_BlendMode ArtBlendMode(const ArtShape& shape, Color color);

// Where an object's shape colours come from: its material, a sprite
// renderer's colour and the alpha that flicker leaves. `roles` holds the
// base colour of each ArtColorRole, as ShapeColor would find it.
struct ArtTint {
  ArtTint(const Material& material, Color rendererColor, float alpha = 1);
  ArtTint(const std::array<Color, 4>& roles, float alpha) : roles(roles), alpha(alpha) {}

  std::array<Color, 4> roles;
  float alpha = 1;

  Color ColorOf(const ArtShape& shape) const;
};

// d × (1 − A) + C, for colour already multiplied by its cover.
SDL_BlendMode PremultipliedBlend();

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// One texture's worth of a look: `image` holds the box `all` of the canvas,
// `pieces` (canvas pixels) are the parts worth drawing with `mode`, and
// `opaque` the parts of a blended layer wholly opaque, which draw unblended.
struct RasterisedLayer {
  SurfacePtr image;
  SDL_Rect all;
  std::vector<SDL_Rect> pieces;
  std::vector<SDL_Rect> opaque;
  SDL_BlendMode mode;
};
// A look's layers in drawing order; canvas pixels start `origin` pixels from
// the object's origin. No layers: nothing shows.
struct RasterisedArt {
  SDL_Point origin{0, 0};
  std::vector<RasterisedLayer> layers;
};

// `shapes` drawn by an object whose local axes are `ex` and `ey` pixels long,
// as one premultiplied layer or as blended and additive ones; nullopt when it
// would be too large a texture.
std::optional<RasterisedArt> RasteriseArt(std::span<const ArtShape> shapes, Vector2 ex, Vector2 ey, const ArtTint& tint,
                                          bool premultiplied);

}  // namespace ng
