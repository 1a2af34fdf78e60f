/*
 * Moves pictures between the renderer, memory and PNG files as tightly packed 8-bit RGBA rows.
 * Failures are logged and returned as an empty image or false, and WritePng refuses the empty
 * image that a failed read gives.
 */
#include "platform/backend/sdl/png_writer.h"

#include <png.h>

#include <cstring>

#include "platform/core/log.h"

namespace ng {

RgbaImage ReadPixels(SDL_Renderer* renderer, const SDL_Rect& area) {
  RgbaImage image{area.w, area.h, std::vector<uint8_t>(static_cast<size_t>(area.w) * area.h * 4)};
  // RGBA32 means the byte order R, G, B, A on any endianness; the pitch of w * 4 leaves no padding
  // between rows.
  if (area.w <= 0 || area.h <= 0 ||
      SDL_RenderReadPixels(renderer, &area, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), area.w * 4) != 0) {
    Log::Error(std::string("Screenshot: cannot read the picture: ") + SDL_GetError());
    return {};
  }
  return image;
}

bool WritePng(const RgbaImage& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) {
    Log::Error("Screenshot: nothing to write to " + path);
    return false;
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), image.width * 4, nullptr)) {
    Log::Error("Screenshot: cannot write " + path + ": " + png.message);
    png_image_free(&png);
    return false;
  }
  return true;
}

RgbaImage ReadPng(const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    Log::Error("ReadPng: cannot read " + path + ": " + png.message);
    return {};
  }
  // Set after the header is read and before the buffer is sized: PNG_IMAGE_SIZE depends on it, and
  // the decoder converts the file's own format to it. A 10 × 20 picture takes 800 bytes.
  png.format = PNG_FORMAT_RGBA;
  RgbaImage image{static_cast<int>(png.width), static_cast<int>(png.height),
                  std::vector<uint8_t>(PNG_IMAGE_SIZE(png))};
  // A row stride of 0 means packed rows.
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
    Log::Error("ReadPng: cannot decode " + path + ": " + png.message);
    png_image_free(&png);
    return {};
  }
  return image;
}

}  // namespace ng
