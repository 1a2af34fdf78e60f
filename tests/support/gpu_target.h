// A GPU renderer drawing into a target texture of a hidden window, on the
// "offscreen" video driver with GL; absent where the machine has none.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace ng::test {

class GpuTarget {
 public:
  // The target, or nullptr with `error` set.
  static std::unique_ptr<GpuTarget> Create(int width, int height, std::string& error) {
    // Video and the GL library stay loaded to the end of the run: unloading
    // the driver would leave its caches behind as leaks the sanitizer reports.
    static const bool video = [] {
      SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
      return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    }();
    std::unique_ptr<GpuTarget> t(new GpuTarget);
    if (video) t->window_ = SDL_CreateWindow("gpu", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (t->window_)
      t->renderer_ = SDL_CreateRenderer(t->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (t->renderer_)
      t->canvas_ = SDL_CreateTexture(t->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t->canvas_ || SDL_SetRenderTarget(t->renderer_, t->canvas_) != 0) {
      error = std::string(video ? "no GPU renderer: " : "no video: ") + SDL_GetError();
      return nullptr;
    }
    return t;
  }
  ~GpuTarget() {
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
  }
  GpuTarget(const GpuTarget&) = delete;
  GpuTarget& operator=(const GpuTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }

 private:
  GpuTarget() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* canvas_ = nullptr;
};

}  // namespace ng::test
