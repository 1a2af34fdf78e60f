#include "platform/backend/sdl/art_texture_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/geometry_batch.h"
#include "platform/render/material.h"

namespace ng {
namespace {

// Steps per doubling of an axis' length, and per length for its direction.
constexpr float kScaleSteps = 32, kAxisSteps = 64;
// Larger looks are drawn as triangles: a texture that size costs more than it saves.
constexpr int kMaxBakePixels = 2048 * 2048;
// Rows per band of a layer, and what one more blit costs, in pixels blended.
constexpr int kBandRows = 8;
constexpr int64_t kBlitCostPixels = 256;

int16_t In255ths(float v) { return static_cast<int16_t>(std::clamp(std::lround(v * 255), -32767L, 32767L)); }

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

// d × (1 − A) + C, for colour already multiplied by its cover.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool BlendsPremultiplied(SDL_Renderer* renderer) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return false;
  const bool supported = SDL_SetTextureBlendMode(probe, PremultipliedBlend()) == 0;
  SDL_DestroyTexture(probe);
  return supported;
}

}  // namespace

ArtTextureCache::ArtTextureCache(SDL_Renderer* renderer)
    : atlas_(renderer), premultiplied_(BlendsPremultiplied(renderer)) {}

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

size_t ArtTextureCache::KeyHash::operator()(const Key& k) const {
  uint64_t h = reinterpret_cast<uintptr_t>(k.art) * 0x9e3779b97f4a7c15ull;
  auto mix = [&](int64_t v) { h = (h ^ static_cast<uint64_t>(v)) * 0x100000001b3ull; };
  for (int step : k.scaleSteps) mix(step);
  for (int8_t a : k.axes) mix(a);
  for (int16_t c : k.colors) mix(c);
  return static_cast<size_t>(h ^ (h >> 29));
}

ArtTextureCache::~ArtTextureCache() {
  for (auto& [key, look] : looks_) Drop(look);
}

void ArtTextureCache::Drop(Look& look) {
  for (const ArtAtlas::Slot& slot : look.slots) atlas_.Release(slot);
  look.slots.clear();
  look.baked.reset();
}

void ArtTextureCache::ForgetIfArtChanged() {
  if (VectorArtRegistry::Revision() == artRevision_) return;
  artRevision_ = VectorArtRegistry::Revision();
  for (auto& [key, look] : looks_) Drop(look);
  looks_.clear();
  boxes_.clear();
}

const std::array<Vector2, 4>& ArtTextureCache::LocalBox(const VectorArt& art) {
  ForgetIfArtChanged();
  auto [it, added] = boxes_.try_emplace(&art);
  if (added) {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool any = false;
    for (const ArtShape& shape : art.shapes)
      for (Vector2 p : shape.triangles) {
        x0 = any ? std::min(x0, p.x) : p.x, x1 = any ? std::max(x1, p.x) : p.x;
        y0 = any ? std::min(y0, p.y) : p.y, y1 = any ? std::max(y1, p.y) : p.y;
        any = true;
      }
    it->second = {Vector2{x0, y0}, Vector2{x1, y0}, Vector2{x1, y1}, Vector2{x0, y1}};
  }
  return it->second;
}

const BakedArt* ArtTextureCache::Find(const VectorArt& art, Vector2 ex, Vector2 ey, const ArtTint& tint) {
  ForgetIfArtChanged();
  // Each axis apart: a beam stretched long and thin keeps its width.
  Key key{&art, {}, {}, {}};
  Vector2 rounded[2];
  const Vector2 axes[2] = {ex, ey};
  for (int i = 0; i < 2; ++i) {
    const float length = axes[i].magnitude();
    if (!(length > 0) || !std::isfinite(length)) return nullptr;
    key.scaleSteps[i] = static_cast<int>(std::lround(std::log2(length) * kScaleSteps));
    const float step = std::exp2(static_cast<float>(key.scaleSteps[i]) / kScaleSteps) / kAxisSteps;
    key.axes[2 * i] = static_cast<int8_t>(std::clamp(std::lround(axes[i].x / step), -127L, 127L));
    key.axes[2 * i + 1] = static_cast<int8_t>(std::clamp(std::lround(axes[i].y / step), -127L, 127L));
    rounded[i] = Vector2{static_cast<float>(key.axes[2 * i]), static_cast<float>(key.axes[2 * i + 1])} * step;
  }
  for (int role = 0; role < 4; ++role) {
    const Color c = tint.roles[role];
    key.colors[role * 4] = In255ths(c.r), key.colors[role * 4 + 1] = In255ths(c.g);
    key.colors[role * 4 + 2] = In255ths(c.b), key.colors[role * 4 + 3] = In255ths(c.a);
  }
  key.colors[16] = In255ths(tint.alpha);

  auto it = looks_.find(key);
  if (it == looks_.end()) {
    if (bakesThisPass_ >= kBakesPerPass) return nullptr;
    ++bakesThisPass_;
    ++bakes_;
    Look look;
    look.baked = Bake(art, rounded[0], rounded[1], tint, look.slots);
    it = looks_.emplace(key, std::move(look)).first;
  }
  it->second.lastUsed = pass_;
  return it->second.baked ? &*it->second.baked : nullptr;
}

void ArtTextureCache::EndPass() {
  ++pass_;
  bakesThisPass_ = 0;
  if (pass_ % 60 != 0) return;
  for (auto it = looks_.begin(); it != looks_.end();) {
    if (pass_ - it->second.lastUsed > kIdlePasses) {
      Drop(it->second);
      it = looks_.erase(it);
    } else {
      ++it;
    }
  }
}

std::optional<BakedArt> ArtTextureCache::Bake(const VectorArt& art, Vector2 ex, Vector2 ey, const ArtTint& tint,
                                              std::vector<ArtAtlas::Slot>& slots) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (const ArtShape& shape : art.shapes) {
    if (tint.ColorOf(shape).a <= 0) continue;
    for (Vector2 p : shape.triangles) {
      const Vector2 q = ex * p.x + ey * p.y;
      x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
  }
  if (x1 < x0) return BakedArt{};
  const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
  const int w = static_cast<int>(std::ceil(x1)) + 1 - left, h = static_cast<int>(std::ceil(y1)) + 1 - top;
  if (static_cast<int64_t>(w) * h > kMaxBakePixels) return std::nullopt;

  // Where a blended shape lies over glow, glow that saturates the background
  // would clamp before the blend: such a shape starts a layer of its own.
  BakedArt baked;
  const SDL_Rect box{left, top, w, h};
  size_t begin = 0;
  bool glowSoFar = false;
  for (size_t i = 0; i < art.shapes.size(); ++i) {
    const ArtShape& shape = art.shapes[i];
    const Color color = tint.ColorOf(shape);
    if (color.a <= 0) continue;
    if (ArtBlendMode(shape, color) == SDL_BLENDMODE_BLEND && glowSoFar) {
      BakeLayer(std::span(art.shapes).subspan(begin, i - begin), box, ex, ey, tint, baked, slots);
      begin = i;
      glowSoFar = false;
    }
    glowSoFar = glowSoFar || shape.glow;
  }
  BakeLayer(std::span(art.shapes).subspan(begin), box, ex, ey, tint, baked, slots);
  return baked;
}

void ArtTextureCache::BakeLayer(std::span<const ArtShape> shapes, const SDL_Rect& box, Vector2 ex, Vector2 ey,
                                const ArtTint& tint, BakedArt& baked, std::vector<ArtAtlas::Slot>& slots) {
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

  auto addLayer = [&](SDL_Surface* from, const std::vector<SDL_Rect>& pieces, SDL_BlendMode mode) {
    SDL_Rect all = pieces.front();
    for (const SDL_Rect& r : pieces) SDL_UnionRect(&all, &r, &all);
    SDL_Surface* part = NewSurface(all.w, all.h);
    if (!part) return;
    SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(from, &all, part, nullptr);
    if (const std::optional<ArtAtlas::Slot> slot = atlas_.Add(*part, mode)) {
      slots.push_back(*slot);
      if (std::find(baked.textures.begin(), baked.textures.end(), slot->texture) == baked.textures.end())
        baked.textures.push_back(slot->texture);
      for (const SDL_Rect& r : pieces)
        baked.pieces.push_back({slot->texture, {slot->rect.x + r.x - all.x, slot->rect.y + r.y - all.y, r.w, r.h},
                                {left + r.x, top + r.y}});
    }
    SDL_FreeSurface(part);
  };
  if (premultiplied_) {
    const std::vector<SDL_Rect> drawn = Pieces(*canvas, [](Uint32 p) { return p != 0; });
    // Wholly opaque: plain copies, which read nothing back.
    if (!drawn.empty()) addLayer(canvas, drawn, AllOpaque(*canvas, drawn) ? SDL_BLENDMODE_NONE : PremultipliedBlend());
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
    const std::vector<SDL_Rect> covered = Pieces(*cover, [](Uint32 p) { return AlphaOf(p) > 0; });
    if (!covered.empty())
      addLayer(cover, covered, AllOpaque(*cover, covered) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const std::vector<SDL_Rect> lit = Pieces(*light, [](Uint32 p) { return (p & 0xffffffu) != 0; });
    if (!lit.empty()) addLayer(light, lit, SDL_BLENDMODE_ADD);
  }
  SDL_FreeSurface(light);
  SDL_FreeSurface(cover);
  SDL_FreeSurface(canvas);
}

}  // namespace ng
