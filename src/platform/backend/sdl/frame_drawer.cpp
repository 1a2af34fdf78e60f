/*
 * Clears the target, then feeds world and canvases into one batch from back to front. Layout sets
 * the view that Draw hands to the drawers, so it comes before the first Draw; until then the view
 * is 1×1.
 */
#include "platform/backend/sdl/frame_drawer.h"

#include "platform/backend/sdl/geometry_batch.h"
#include "platform/backend/sdl/letterbox.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace ng {

FrameDrawer::FrameDrawer(SDL_Renderer* renderer, std::unique_ptr<UiDrawer> ui)
    : renderer_(renderer), white_(renderer), ui_(std::move(ui)), world_(renderer) {}

const SDL_Rect& FrameDrawer::Layout(int width, int height) {
  view_ = LetterboxView(width, height);
  if (Screen::width() != view_.w || Screen::height() != view_.h) Screen::SetSize(view_.w, view_.h);
  return view_;
}

void FrameDrawer::Draw() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Canvas::FitAll();
  {
    GeometryBatch batch(renderer_, white_);
    world_.DrawWorld(view_, batch);
    ui_->DrawCameraCanvases(view_, batch);
    world_.DrawInCanvases(view_, batch);
    ui_->DrawOverlayCanvases(view_, batch);
    // Flushed here, not left to the destructor, because runsDrawn() counts a run only once it is
    // flushed.
    batch.Flush();
    runs_ += batch.runsDrawn();
  }
  ui_->ReleaseUnusedText();
}

}  // namespace ng
