#include "platform/backend/sdl/geometry_batch.h"

#include <algorithm>
#include <cmath>

namespace ng {
namespace {

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

}  // namespace

SDL_Color ToSdlColor(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

void GeometryBatch::SetState(SDL_BlendMode mode, const std::optional<SDL_Rect>& clip) {
  if (mode == mode_ && SameClip(clip, clip_)) return;
  Flush();
  mode_ = mode;
  clip_ = clip;
}

void GeometryBatch::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color color) { AddTriangle(a, b, c, color, color, color); }

void GeometryBatch::AddTriangle(Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
  vertices_.push_back({{a.x, a.y}, ToSdlColor(ca), {0, 0}});
  vertices_.push_back({{b.x, b.y}, ToSdlColor(cb), {0, 0}});
  vertices_.push_back({{c.x, c.y}, ToSdlColor(cc), {0, 0}});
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

void GeometryBatch::DrawTexture(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& dst,
                                const std::optional<SDL_Rect>& clip) {
  Flush();
  ApplyClip(clip);
  SDL_RenderCopy(renderer_, texture, &source, &dst);
}

void GeometryBatch::Flush() {
  if (vertices_.empty()) return;
  ApplyClip(clip_);
  // Untextured geometry blends with the renderer's draw blend mode.
  SDL_SetRenderDrawBlendMode(renderer_, mode_);
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
  vertices_.clear();
}

}  // namespace ng
