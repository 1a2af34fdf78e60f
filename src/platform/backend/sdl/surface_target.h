// A render target in memory: SDL's software renderer drawing into a surface,
// with no window and no display (headless screenshots, tests, benchmarks).
// Its output is the same, byte for byte, on every run.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace ng {

class SurfaceTarget {
 public:
  // A `width` × `height` target with alpha; nullptr (with SDL's reason in `error`) if SDL refuses.
  static std::unique_ptr<SurfaceTarget> Create(int width, int height, std::string& error);
  ~SurfaceTarget();
  SurfaceTarget(const SurfaceTarget&) = delete;
  SurfaceTarget& operator=(const SurfaceTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }

 private:
  SurfaceTarget(SDL_Surface* surface, SDL_Renderer* renderer) : surface_(surface), renderer_(renderer) {}
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace ng
