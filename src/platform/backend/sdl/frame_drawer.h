// One frame's picture: black bars around the letterboxed 9:16 view, the
// world, the camera-space canvases, the renderers inside canvases, then the
// overlay canvases.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/backend/sdl/geometry_batch.h"
#include "platform/backend/sdl/ui_drawer.h"
#include "platform/backend/sdl/world_drawer.h"

namespace ng {

class FrameDrawer {
 public:
  // `renderer` must outlive the drawer.
  FrameDrawer(SDL_Renderer* renderer, std::unique_ptr<UiDrawer> ui);

  // Fits the view to a render target of `width` × `height` pixels and makes
  // it the engine's screen (Screen::SetSize). Returns the view.
  const SDL_Rect& Layout(int width, int height);
  const SDL_Rect& view() const { return view_; }
  const WorldDrawer& world() const { return world_; }
  // For a window, where frames follow one another: large world looks (the
  // backdrop) bake on a worker while their triangles are drawn.
  void BakeLargeLooksInBackground() { world_.BakeLargeLooksInBackground(); }
  // Draws the frame (does not present it): the world and the canvases go
  // through one batch, so that copies of one texture share draws across them.
  void Draw();
  // Runs of draws so far (see GeometryBatch): what a GPU renderer pays for.
  size_t runs() const { return runs_; }

 private:
  SDL_Renderer* renderer_;
  WhiteTexture white_;
  std::unique_ptr<UiDrawer> ui_;
  WorldDrawer world_;
  SDL_Rect view_{0, 0, 1, 1};
  size_t runs_ = 0;
};

}  // namespace ng
