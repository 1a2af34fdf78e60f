// Screenshots: reading back what the renderer drew, saving it as PNG, and
// reading a PNG back (to compare pictures).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ng {

struct RgbaImage {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // rows top to bottom, 4 bytes a pixel (R, G, B, A)
};

// `area` of the renderer's current target, as drawn so far (read it before
// SDL_RenderPresent). An empty image (logged) if SDL cannot read it.
RgbaImage ReadPixels(SDL_Renderer* renderer, const SDL_Rect& area);
// Writes `image` to `path`; false (logged) on failure.
bool WritePng(const RgbaImage& image, const std::string& path);
// The picture in the PNG file `path` as RGBA; an empty image (logged) when
// it cannot be read.
RgbaImage ReadPng(const std::string& path);

}  // namespace ng
