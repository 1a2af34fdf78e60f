#include "platform/backend/sdl/surface_target.h"

namespace ng {

std::unique_ptr<SurfaceTarget> SurfaceTarget::Create(int width, int height, std::string& error) {
  // ARGB8888: SDL has fast additive blits into it (into RGBA32 they take the slow generic path).
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    error = SDL_GetError();
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SurfaceTarget>(new SurfaceTarget(surface, renderer));
}

SurfaceTarget::~SurfaceTarget() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

}  // namespace ng
