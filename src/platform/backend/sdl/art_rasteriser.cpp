#include "platform/backend/sdl/art_rasteriser.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/geometry_batch.h"
#include "platform/render/material.h"

namespace ng {
namespace {

// Larger looks are drawn as triangles: a texture that size costs more than it saves.
constexpr int kMaxBakePixels = 2048 * 2048;
// Rows per band of a layer, and what one more blit costs, in pixels blended.
constexpr int kBandRows = 8;
constexpr int64_t kBlitCostPixels = 256;
// The least area a band's opaque part needs to be cut out of a blended
// layer: it may cost two copies more (its sides), and unblended it fills at
// about half the cost.
constexpr int64_t kOpaqueCutPixels = 4 * kBlitCostPixels;

// The format of the headless target (SurfaceTarget): blits between equal formats are the fastest.
SDL_Surface* NewSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

Uint32* Row(const SDL_Surface& s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s.pixels) + static_cast<ptrdiff_t>(y) * s.pitch);
}
int AlphaOf(Uint32 argb) { return static_cast<int>(argb >> 24); }

// The smallest rect within `area` of `surface` holding every pixel that
// `keep` picks; nullopt if none does.
template <class Keep>
std::optional<SDL_Rect> TightRect(const SDL_Surface& surface, const SDL_Rect& area, Keep keep) {
  int x0 = area.x + area.w, y0 = area.y + area.h, x1 = -1, y1 = -1;
  for (int y = area.y; y < area.y + area.h; ++y) {
    const Uint32* row = Row(surface, y);
    for (int x = area.x; x < area.x + area.w; ++x)
      if (keep(row[x])) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  }
  if (x1 < 0) return std::nullopt;
  return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

int64_t Area(const SDL_Rect& r) { return static_cast<int64_t>(r.w) * r.h; }

// The parts of `surface` worth blitting: bands of rows, each trimmed to the
// pixels `keep` picks, merged again where a blit of its own would save fewer
// pixels than it costs (a slanted stroke or a disc leaves most of its box empty).
template <class Keep>
std::vector<SDL_Rect> Pieces(const SDL_Surface& surface, Keep keep) {
  std::vector<SDL_Rect> out;
  for (int y = 0; y < surface.h; y += kBandRows) {
    const std::optional<SDL_Rect> r = TightRect(surface, {0, y, surface.w, std::min(kBandRows, surface.h - y)}, keep);
    if (!r) continue;
    if (!out.empty()) {
      SDL_Rect merged;
      SDL_UnionRect(&out.back(), &*r, &merged);
      if (Area(merged) <= Area(out.back()) + Area(*r) + kBlitCostPixels) {
        out.back() = merged;
        continue;
      }
    }
    out.push_back(*r);
  }
  return out;
}

// Whether every pixel of `pieces` of `surface` is opaque (a backdrop tile).
bool AllOpaque(const SDL_Surface& surface, const std::vector<SDL_Rect>& pieces) {
  for (const SDL_Rect& r : pieces)
    for (int y = r.y; y < r.y + r.h; ++y) {
      const Uint32* row = Row(surface, y);
      for (int x = r.x; x < r.x + r.w; ++x)
        if (AlphaOf(row[x]) < 255) return false;
    }
  return true;
}

// Appends `r` to `out`, joined to the rect it continues downwards (same columns).
void AppendJoined(std::vector<SDL_Rect>& out, const SDL_Rect& r) {
  if (r.w <= 0 || r.h <= 0) return;
  for (SDL_Rect& o : out)
    if (o.x == r.x && o.w == r.w && o.y + o.h == r.y) {
      o.h += r.h;
      return;
    }
  out.push_back(r);
}

// Cuts out of `pieces` the widest opaque columns of each band of rows, where
// they are large enough, and returns them. An opaque pixel blended onto
// anything comes out as itself, so those parts may draw unblended: the inside
// of a backdrop tile, whose antialiased rim would make the whole tile blend.
std::vector<SDL_Rect> CutOpaque(const SDL_Surface& surface, std::vector<SDL_Rect>& pieces) {
  std::vector<SDL_Rect> rest, opaque;
  std::vector<char> column;
  for (const SDL_Rect& p : pieces)
    for (int y = p.y; y < p.y + p.h; y += kBandRows) {
      const int rows = std::min(kBandRows, p.y + p.h - y);
      column.assign(static_cast<size_t>(p.w), 1);
      for (int row = y; row < y + rows; ++row) {
        const Uint32* pixels = Row(surface, row) + p.x;
        for (int i = 0; i < p.w; ++i) column[static_cast<size_t>(i)] &= AlphaOf(pixels[i]) == 255;
      }
      int from = 0, width = 0;  // the longest run of opaque columns
      for (int i = 0, run = 0; i < p.w; ++i) {
        run = column[static_cast<size_t>(i)] ? run + 1 : 0;
        if (run > width) {
          width = run;
          from = i + 1 - run;
        }
      }
      if (static_cast<int64_t>(width) * rows < kOpaqueCutPixels) {
        AppendJoined(rest, {p.x, y, p.w, rows});
        continue;
      }
      AppendJoined(rest, {p.x, y, from, rows});
      AppendJoined(opaque, {p.x + from, y, width, rows});
      AppendJoined(rest, {p.x + from + width, y, p.w - from - width, rows});
    }
  pieces = std::move(rest);
  return opaque;
}

// Adds the layers of `shapes` drawn into `box` (pixels from the origin).
void RasteriseLayer(std::span<const ArtShape> shapes, const SDL_Rect& box, Vector2 ex, Vector2 ey, const ArtTint& tint,
                    bool premultiplied, std::vector<RasterisedLayer>& layers) {
  const int left = box.x, top = box.y, w = box.w, h = box.h;
  // Every shape with its own blend mode onto transparent black: colour C, cover A.
  SDL_Surface* canvas = NewSurface(w, h);
  if (!canvas) return;
  if (SDL_Renderer* painter = SDL_CreateSoftwareRenderer(canvas)) {
    {
      GeometryBatch batch(painter);
      const Vector2 at{static_cast<float>(-left), static_cast<float>(-top)};
      for (const ArtShape& shape : shapes) {
        const Color color = tint.ColorOf(shape);
        if (color.a <= 0) continue;
        batch.SetState(ArtBlendMode(shape, color), std::nullopt);
        const std::vector<Vector2>& t = shape.triangles;
        for (size_t i = 0; i + 2 < t.size(); i += 3)
          batch.AddTriangle(at + ex * t[i].x + ey * t[i].y, at + ex * t[i + 1].x + ey * t[i + 1].y,
                            at + ex * t[i + 2].x + ey * t[i + 2].y, color);
      }
    }
    SDL_RenderFlush(painter);
    SDL_DestroyRenderer(painter);
  }

  auto addLayer = [&](SDL_Surface* from, std::vector<SDL_Rect> pieces, SDL_BlendMode mode) {
    SDL_Rect all = pieces.front();
    for (const SDL_Rect& r : pieces) SDL_UnionRect(&all, &r, &all);
    SDL_Surface* part = NewSurface(all.w, all.h);
    if (!part) return;
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(from, &all, part, nullptr);
    std::vector<SDL_Rect> opaque;
    if (mode != SDL_BLENDMODE_ADD) {
      // Wholly opaque: plain copies, which read nothing back.
      if (AllOpaque(*from, pieces))
        mode = SDL_BLENDMODE_NONE;
      else
        opaque = CutOpaque(*from, pieces);
    }
    layers.push_back({SurfacePtr(part), all, std::move(pieces), std::move(opaque), mode});
  };
  if (premultiplied) {
    std::vector<SDL_Rect> drawn = Pieces(*canvas, [](Uint32 p) { return p != 0; });
    if (!drawn.empty()) addLayer(canvas, std::move(drawn), PremultipliedBlend());
    SDL_FreeSurface(canvas);
    return;
  }

  // Split into s and A (blended) and what glow adds beyond s × A (additive, opaque).
  SDL_Surface* cover = NewSurface(w, h);
  SDL_Surface* light = NewSurface(w, h);
  if (cover && light) {
    for (int y = 0; y < h; ++y) {
      const Uint32* in = Row(*canvas, y);
      Uint32* c = Row(*cover, y);
      Uint32* l = Row(*light, y);
      for (int x = 0; x < w; ++x) {
        if (in[x] == 0) {  // most of the box: nothing drawn
          c[x] = 0;
          l[x] = 0xff000000u;
          continue;
        }
        const int a = AlphaOf(in[x]);
        Uint32 blended = static_cast<Uint32>(a) << 24, added = 0xff000000u;
        for (int shift = 0; shift < 24; shift += 8) {
          const int ch = static_cast<int>(in[x] >> shift) & 255;
          const int s = a > 0 ? std::min(255, (ch * 255 + a / 2) / a) : 0;
          blended |= static_cast<Uint32>(s) << shift;
          added |= static_cast<Uint32>(std::max(0, ch - (s * a + 127) / 255)) << shift;
        }
        c[x] = blended;
        l[x] = added;
      }
    }
    std::vector<SDL_Rect> covered = Pieces(*cover, [](Uint32 p) { return AlphaOf(p) > 0; });
    if (!covered.empty()) addLayer(cover, std::move(covered), SDL_BLENDMODE_BLEND);
    std::vector<SDL_Rect> lit = Pieces(*light, [](Uint32 p) { return (p & 0xffffffu) != 0; });
    if (!lit.empty()) addLayer(light, std::move(lit), SDL_BLENDMODE_ADD);
  }
  SDL_FreeSurface(light);
  SDL_FreeSurface(cover);
  SDL_FreeSurface(canvas);
}

}  // namespace

void SurfaceFree::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode ArtBlendMode(const ArtShape& shape, Color color) {
  return shape.glow ? SDL_BLENDMODE_ADD : color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

ArtTint::ArtTint(const Material& material, Color rendererColor, float alpha) : alpha(alpha) {
  for (int role = 0; role < 4; ++role) {
    ArtShape probe;  // white
    probe.role = static_cast<ArtColorRole>(role);
    roles[role] = ShapeColor(probe, material, rendererColor);
  }
}

Color ArtTint::ColorOf(const ArtShape& shape) const {
  const Color base = roles[static_cast<size_t>(shape.role)];
  return {shape.color.r * base.r, shape.color.g * base.g, shape.color.b * base.b, shape.color.a * base.a * alpha};
}

std::optional<RasterisedArt> RasteriseArt(std::span<const ArtShape> shapes, Vector2 ex, Vector2 ey, const ArtTint& tint,
                                          bool premultiplied) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const ArtShape& shape : shapes) {
    if (tint.ColorOf(shape).a <= 0) continue;
    for (Vector2 p : shape.triangles) {
      const Vector2 q = ex * p.x + ey * p.y;
      x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
  }
  if (x1 < x0) return RasterisedArt{};
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  const int w = static_cast<int>(std::ceil(x1)) + 1 - left, h = static_cast<int>(std::ceil(y1)) + 1 - top;
  if (static_cast<int64_t>(w) * h > kMaxBakePixels) return std::nullopt;

  // Where a blended shape lies over glow, glow that saturates the background
  // would clamp before the blend: such a shape starts a layer of its own.
  RasterisedArt out{{left, top}, {}};
  const SDL_Rect box{left, top, w, h};
  size_t begin = 0;
  bool glowSoFar = false;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const ArtShape& shape = shapes[i];
    const Color color = tint.ColorOf(shape);
    if (color.a <= 0) continue;
    if (ArtBlendMode(shape, color) == SDL_BLENDMODE_BLEND && glowSoFar) {
      RasteriseLayer(shapes.subspan(begin, i - begin), box, ex, ey, tint, premultiplied, out.layers);
      begin = i;
      glowSoFar = false;
    }
    glowSoFar = glowSoFar || shape.glow;
  }
  RasteriseLayer(shapes.subspan(begin), box, ex, ey, tint, premultiplied, out.layers);
  return out;
}

}  // namespace ng
