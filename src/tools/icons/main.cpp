// novagates-icons: draws the application icon from the craft's own vector
// art at the usual hicolor sizes, so no hand-made picture is shipped.
//
//   novagates-icons OUT_DIR SIZE...   writes OUT_DIR/SIZExSIZE/novagates.png
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/surface_target.h"
#include "platform/render/vector_art.h"
#include "scenes/art/art_catalogue.h"

namespace {

// Drawn this many times larger, then averaged down: the software renderer
// has no anti-aliasing of its own.
constexpr int kSupersample = 4;
constexpr const char* kArt = "craft_one";
// Colours for the shapes that take theirs from a material in the game.
const ng::Color kHull{0.35f, 0.75f, 1.0f, 1};
const ng::Color kBackdropTop{0.05f, 0.08f, 0.22f, 1};
const ng::Color kBackdropBottom{0.16f, 0.05f, 0.30f, 1};

SDL_Color ToSdl(const ng::Color& c) {
  // Clamped before scaling, so that a component outside 0 to 1 cannot wrap around in Uint8; 0.75
  // gives 191.25, rounded to 191.
  auto byte = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The shape's colour multiplies the base channel by channel: white leaves an Own shape as it was
// drawn, while the others are tinted by kHull.
ng::Color ShapeColour(const ng::ArtShape& shape) {
  ng::Color base = shape.role == ng::ArtColorRole::Own ? ng::Color::white() : kHull;
  return {base.r * shape.color.r, base.g * shape.color.g, base.b * shape.color.b, base.a * shape.color.a};
}

// A rounded square with a vertical gradient behind the craft.
void DrawBackdrop(SDL_Renderer* renderer, int size) {
  const float radius = size * 0.18f;
  for (int y = 0; y < size; ++y) {
    const float t = static_cast<float>(y) / std::max(1, size - 1);
    const ng::Color c{kBackdropTop.r + (kBackdropBottom.r - kBackdropTop.r) * t,
                      kBackdropTop.g + (kBackdropBottom.g - kBackdropTop.g) * t,
                      kBackdropTop.b + (kBackdropBottom.b - kBackdropTop.b) * t, 1};
    // dy is how far row y reaches into the band of the top or bottom corners, 0 in between. At
    // size 400 the radius is 72, so row 0 has dy 72 and row 72 has dy 0.
    const float dy = std::max(0.0f, std::max(radius - y, y - (size - 1 - radius)));
    // The corner circle's edge at height dy gives the indent: at size 400, row 0 is indented by
    // the full 72 and runs from x 72 to 327. The inner max keeps rounding from handing sqrt a
    // negative number.
    const float inset = dy > 0 ? radius - std::sqrt(std::max(0.0f, radius * radius - dy * dy)) : 0;
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer, s.r, s.g, s.b, s.a);
    SDL_RenderDrawLineF(renderer, inset, static_cast<float>(y), size - 1 - inset, static_cast<float>(y));
  }
}

// Centres the art's bounding box in the picture, its longer side taking 78% of size, and draws the
// shapes in list order, so later ones lie over earlier ones. At size 400 an extent of 2 units
// gives 156 pixels per unit.
void DrawArt(SDL_Renderer* renderer, const ng::VectorArt& art, int size) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const ng::ArtShape& shape : art.shapes) {
    for (const ng::Vector2& p : shape.triangles) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
  }
  const float extent = std::max(maxX - minX, maxY - minY);
  // Art without points leaves the box inverted and the extent negative; a single point gives 0,
  // which the scale would divide by.
  if (extent <= 0) return;
  const float scale = size * 0.78f / extent;
  const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  for (const ng::ArtShape& shape : art.shapes) {
    SDL_SetRenderDrawBlendMode(renderer, shape.glow ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_Color colour = ToSdl(ShapeColour(shape));
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(shape.triangles.size());
    for (const ng::Vector2& p : shape.triangles) {
      // Art has y up; pictures have y down.
      vertices.push_back({{size / 2.0f + (p.x - cx) * scale, size / 2.0f - (p.y - cy) * scale}, colour, {0, 0}});
    }
    // Without an index list SDL takes the vertices three at a time as triangles, and without a
    // texture it uses the blend mode set on the renderer.
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
  }
}

// Averages blocks of factor by factor pixels with integer division: where 4 of 16 samples are
// opaque and the others clear, alpha becomes 1020 / 16 = 63. The sides of big should be multiples
// of factor, as any leftover edge is dropped.
ng::RgbaImage Downsampled(const ng::RgbaImage& big, int factor) {
  ng::RgbaImage small{big.width / factor, big.height / factor, {}};
  small.pixels.resize(static_cast<size_t>(small.width) * small.height * 4);
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (int channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy) {
          for (int dx = 0; dx < factor; ++dx) {
            sum += big.pixels[((static_cast<size_t>(y) * factor + dy) * big.width + x * factor + dx) * 4 + channel];
          }
        }
        small.pixels[(static_cast<size_t>(y) * small.width + x) * 4 + channel] =
            static_cast<uint8_t>(sum / (factor * factor));
      }
    }
  }
  return small;
}

bool WriteIcon(const ng::VectorArt& art, int size, const std::filesystem::path& file) {
  std::string error;
  const int big = size * kSupersample;
  std::unique_ptr<ng::SurfaceTarget> target = ng::SurfaceTarget::Create(big, big, error);
  if (!target) {
    std::fprintf(stderr, "novagates-icons: %s\n", error.c_str());
    return false;
  }
  SDL_SetRenderDrawBlendMode(target->renderer(), SDL_BLENDMODE_NONE);
  // Zero alpha everywhere first: the backdrop's rows do not touch the area outside the rounded
  // corners, so it stays transparent.
  SDL_SetRenderDrawColor(target->renderer(), 0, 0, 0, 0);
  SDL_RenderClear(target->renderer());
  DrawBackdrop(target->renderer(), big);
  DrawArt(target->renderer(), art, big);
  const ng::RgbaImage picture = ng::ReadPixels(target->renderer(), SDL_Rect{0, 0, big, big});
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // The empty test comes first, because Downsampled would index into an empty vector.
  return !picture.pixels.empty() && ng::WritePng(Downsampled(picture, kSupersample), file.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: novagates-icons OUT_DIR SIZE...\n");
    return 2;
  }
  ng::scenes::RegisterGameArt();
  const ng::VectorArt* art = ng::VectorArtRegistry::Find(kArt);
  if (!art) {
    std::fprintf(stderr, "novagates-icons: no art named %s\n", kArt);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    char* end = nullptr;
    const long size = std::strtol(argv[i], &end, 10);
    // The end pointer catches trailing text such as 64px, and the range catches an empty argument,
    // which reads as 0. At 1024 the drawing is 4096 pixels a side. Sizes are handled in turn, so
    // icons named before a bad one are already written.
    if (*end != '\0' || size < 8 || size > 1024) {
      std::fprintf(stderr, "novagates-icons: bad size %s (8 to 1024)\n", argv[i]);
      return 2;
    }
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    if (!WriteIcon(*art, static_cast<int>(size), std::filesystem::path(argv[1]) / dim / "novagates.png")) return 1;
  }
  return 0;
}
