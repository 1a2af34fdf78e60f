#include "platform/backend/sdl/geometry_batch.h"

#include <algorithm>
#include <cmath>

namespace ng {
namespace {

// 0..1 to 0..255, halves rounded up, as lround rounds them. Every vertex
// converts four channels, and the libm call is most of the work.
Uint8 Channel(float v) {
  const float x = std::clamp(v, 0.0f, 1.0f) * 255.0f;
  if (!(x > 0)) return 0;  // NaN too
  const int whole = static_cast<int>(x);
  // x − whole is exact, so a fraction just below a half stays below it
  // (x + 0.5 may round up to the next whole number).
  return static_cast<Uint8>(x - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// The pixels a triangle may touch, with a pixel to spare for SDL's edge rules.
SDL_Rect BoundsOf(Vector2 a, Vector2 b, Vector2 c) {
  const int x0 = static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))) - 1;
  const int y0 = static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))) - 1;
  const int x1 = static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1;
  const int y1 = static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1;
  return {x0, y0, x1 - x0, y1 - y0};
}

// Whether every pixel of `inner` lies in `outer` (an empty rect lies nowhere).
bool Holds(const SDL_Rect& outer, const SDL_Rect& inner) {
  SDL_Rect both;
  return SDL_IntersectRect(&outer, &inner, &both) && SDL_RectEquals(&both, &inner);
}

void Grow(SDL_Rect& bounds, const SDL_Rect& r) {
  if (bounds.w <= 0 || bounds.h <= 0)
    bounds = r;
  else
    SDL_UnionRect(&bounds, &r, &bounds);
}

}  // namespace

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

WhiteTexture::WhiteTexture(SDL_Renderer* renderer) {
  if (GeometryBatch::IsSoftware(renderer)) return;
  SDL_Surface* texel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!texel) return;
  SDL_FillRect(texel, nullptr, 0xffffffffu);
  texture_ = SDL_CreateTextureFromSurface(renderer, texel);
  SDL_FreeSurface(texel);
}

WhiteTexture::~WhiteTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, bool regroup) : renderer_(renderer), regroup_(regroup) {
  if (SDL_GetRendererOutputSize(renderer, &target_.w, &target_.h) != 0) target_ = {0, 0, 0, 0};
}

GeometryBatch::GeometryBatch(SDL_Renderer* renderer, const WhiteTexture& white) : GeometryBatch(renderer) {
  white_ = white.get();
}

bool GeometryBatch::Covers(const SDL_Rect& r) const { return Holds(r, target_); }

std::optional<SDL_Rect> GeometryBatch::Needed(const std::optional<SDL_Rect>& clip) const {
  if (clip && Covers(*clip)) return std::nullopt;
  return clip;
}

void GeometryBatch::SetState(SDL_BlendMode mode, const std::optional<SDL_Rect>& clip) {
  mode_ = mode;
  clip_ = Needed(clip);
}

bool GeometryBatch::IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

GeometryBatch::Run& GeometryBatch::TriangleRun() {
  if (runs_.empty() || runs_.back().texture || runs_.back().mode != mode_ || !SameClip(runs_.back().clip, clip_))
    runs_.push_back({nullptr, mode_, clip_, {}, {}, {0, 0, 0, 0}});
  return runs_.back();
}

void GeometryBatch::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) { AddTriangle(a, b, c, color, color, color); }

void GeometryBatch::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
  Run& run = TriangleRun();
  run.vertices.push_back({{a.x, a.y}, ToSdlColor(ca), {0, 0}});
  run.vertices.push_back({{b.x, b.y}, ToSdlColor(cb), {0, 0}});
  run.vertices.push_back({{c.x, c.y}, ToSdlColor(cc), {0, 0}});
  Grow(run.bounds, BoundsOf(a, b, c));
}

bool GeometryBatch::Overlaps(const Run& run, const SDL_Rect& r) {
  if (!SDL_HasIntersection(&run.bounds, &r)) return false;
  if (!run.texture) return true;  // triangles: their bounds will do
  return std::any_of(run.copies.begin(), run.copies.end(), [&](const Copy& c) { return SDL_HasIntersection(&c.dst, &r); });
}

bool GeometryBatch::Joins(const Run& run, SDL_Texture* texture, std::optional<SDL_BlendMode> mode,
                          const SDL_Rect& dst, const std::optional<SDL_Rect>& clip, bool cut) {
  if (run.texture != texture || run.mode != mode) return false;
  if (SameClip(run.clip, clip)) return true;
  return cut && (!run.clip || Holds(*run.clip, dst));
}

void GeometryBatch::DrawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dst,
                                const std::optional<SDL_Rect>& asked, SDL_Color mod,
                                std::optional<SDL_BlendMode> mode) {
  SDL_Rect from = source, to = dst;
  const bool cut = asked && source.w == dst.w && source.h == dst.h;
  if (cut) {
    if (!SDL_IntersectRect(&dst, &*asked, &to)) return;
    from = {source.x + to.x - dst.x, source.y + to.y - dst.y, to.w, to.h};
  }
  const std::optional<SDL_Rect> clip = Needed(asked);
  // The latest run it may join without passing over anything it overlaps.
  Run* join = nullptr;
  const size_t lookBack = regroup_ ? kLookBack : 1;
  const size_t stop = runs_.size() > lookBack ? runs_.size() - lookBack : 0;
  for (size_t i = runs_.size(); i-- > stop;) {
    Run& run = runs_[i];
    if (Joins(run, texture, mode, to, clip, cut)) {
      join = &run;
      break;
    }
    if (Overlaps(run, to)) break;
  }
  if (!join) {
    runs_.push_back({texture, mode, clip, {}, {}, {0, 0, 0, 0}});
    join = &runs_.back();
  }
  join->copies.push_back({from, to, mod});
  Grow(join->bounds, to);
}

GeometryBatch::~GeometryBatch() {
  Flush();
  ApplyClip(std::nullopt);
}

void GeometryBatch::ApplyClip(const std::optional<SDL_Rect>& clip) {
  if (SameClip(clip, applied_)) return;
  SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
  applied_ = clip;
}

void GeometryBatch::Flush() {
  for (const Run& run : runs_) {
    ApplyClip(run.clip);
    if (run.texture) {
      // SDL takes the texture's mods and blend mode as each copy is queued.
      SDL_BlendMode own = SDL_BLENDMODE_NONE;
      if (run.mode) {
        SDL_GetTextureBlendMode(run.texture, &own);
        SDL_SetTextureBlendMode(run.texture, *run.mode);
      }
      for (const Copy& c : run.copies) {
        SDL_SetTextureColorMod(run.texture, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(run.texture, c.mod.a);
        SDL_RenderCopy(renderer_, run.texture, &c.source, &c.dst);
      }
      if (run.mode) SDL_SetTextureBlendMode(run.texture, own);
    } else {
      // Through the white texel it blends with the texture's mode; untextured,
      // with the renderer's draw blend mode.
      if (white_)
        SDL_SetTextureBlendMode(white_, *run.mode);
      else
        SDL_SetRenderDrawBlendMode(renderer_, *run.mode);
      SDL_RenderGeometry(renderer_, white_, run.vertices.data(), static_cast<int>(run.vertices.size()), nullptr, 0);
    }
  }
  runsDrawn_ += runs_.size();
  runs_.clear();
}

void GeometryBatch::Fill(const SDL_Rect& rect, SDL_Color colour) {
  Flush();
  ApplyClip(std::nullopt);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, colour.r, colour.g, colour.b, colour.a);
  // Over the whole target an unblended fill is a clear, which software GL
  // does as it starts each tile instead of shading every pixel.
  if (Covers(rect))
    SDL_RenderClear(renderer_);
  else
    SDL_RenderFillRect(renderer_, &rect);
}

}  // namespace ng
