// The game's window: portrait, resizable, high-DPI aware, with an
// accelerated renderer synchronised to the display where there is one and
// SDL's software renderer otherwise, or where the "accelerated" one is an
// OpenGL rasteriser on the CPU: SDL's own draws this game faster.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/math.h"

namespace ng {

// Whether an OpenGL GL_RENDERER string names a rasteriser that runs on the CPU.
bool IsSoftwareRasteriser(const std::string& glRenderer);

class SdlWindow {
 public:
  // A window of `width` × `height` points; nullptr (SDL's reason in
  // `error`) when no window can be opened.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Whether presents wait for the display's refresh.
  bool vsync() const { return vsync_; }
  // The render target in pixels (more than the points on a high-DPI screen).
  Vector2 pixelSize() const;
  // The window in points, the unit of mouse events.
  Vector2 pointSize() const;
  // Dots per inch of the window's display; 0 when SDL cannot tell.
  float dpi() const;
  std::string rendererName() const;

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer, bool vsync)
      : window_(window), renderer_(renderer), vsync_(vsync) {}
  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool vsync_;
};

}  // namespace ng
