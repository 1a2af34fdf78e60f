// Draws the world as the enabled cameras see it: sprite and mesh renderers
// (their vector-art entries), line renderers and particle effects, by
// sortingOrder, then back to front by distance from the camera, then in
// hierarchy order, as the original engine sorts its transparent queue (a
// backdrop at order −10 stays behind a craft whose model sits farther back).
// Meshes show the local plane that faces the camera most. Materials tint the art ("_Color", "_EmissionColor", "_TintColor"),
// "_FLICKER_ON" makes the body blink, "_Area" clips to a world rectangle, and
// sprites visible inside a mask are clipped to the UI masks above them.
//
// Art entries are drawn from an ArtTextureCache that lives as long as the
// drawer, so keep one drawer for every frame. Objects wholly outside their
// camera's part of the view are skipped.
//
// Renderers inside a canvas (weapon models in the hangar's panel slots) are
// left out of the world pass; DrawInCanvases draws them over the camera-space
// canvases.
#pragma once

#include <SDL.h>

#include "platform/backend/sdl/art_texture_cache.h"
#include "platform/backend/sdl/material_look_cache.h"

namespace ng {

class GeometryBatch;

class WorldDrawer {
 public:
  // `renderer` must outlive the drawer.
  explicit WorldDrawer(SDL_Renderer* renderer) : renderer_(renderer), cache_(renderer) {}

  // Clears each camera's part of `view` (the letterboxed 9:16 area, target
  // pixels) to its background colour and draws the world into it, through
  // `batch` (left for the caller to flush), or a batch of its own.
  void DrawWorld(const SDL_Rect& view, GeometryBatch& batch);
  void DrawWorld(const SDL_Rect& view);
  // Adds the renderers that sit inside a canvas to `batch`.
  void DrawInCanvases(const SDL_Rect& view, GeometryBatch& batch);

  const ArtTextureCache& cache() const { return cache_; }
  // See ArtTextureCache::BakeLargeLooksInBackground.
  void BakeLargeLooksInBackground() { cache_.BakeLargeLooksInBackground(); }
  // Runs of draws so far through batches of its own (see GeometryBatch).
  size_t runs() const { return runs_; }

 private:
  void Draw(const SDL_Rect& view, bool inCanvases, GeometryBatch& batch);

  SDL_Renderer* renderer_;
  ArtTextureCache cache_;
  MaterialLookCache materials_;
  size_t runs_ = 0;
};

}  // namespace ng
