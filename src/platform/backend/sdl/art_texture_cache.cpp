/*
 * Finds the baked textures for a look, making them when needed. Find first tries a table of recent
 * exact questions, then a rounded key into looks_; a new look is rasterised at once or on a
 * worker, and Pack copies its layers into the atlas on the thread that called Find. EndPass must
 * follow each drawing pass, since it renews the bake allowance and moves the clock that ages
 * looks. The recent table holds plain pointers into looks_, so whatever erases looks must also
 * change generation_.
 */
#include "platform/backend/sdl/art_texture_cache.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstring>

namespace ng {
namespace {

// Steps per doubling of an axis' length, and per length for its direction.
constexpr float kScaleSteps = 32, kAxisSteps = 64;

// Colours above 1 stay distinct up to about 128, since the clamp is at the int16_t range and not
// at 255.
int16_t In255ths(float v) { return static_cast<int16_t>(std::clamp(std::lround(v * 255), -32767L, 32767L)); }

// Whether a renderer takes a custom blend mode shows only when one is set on a texture, so a
// one-pixel texture tries it.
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

// The baked pieces go with the slots, as releasing may destroy the textures they point to.
void ArtTextureCache::Drop(Look& look) {
  for (const ArtAtlas::Slot& slot : look.slots) atlas_.Release(slot);
  look.slots.clear();
  look.baked.reset();
}

void ArtTextureCache::ForgetIfArtChanged() {
  if (VectorArtRegistry::Revision() == artRevision_) return;
  artRevision_ = VectorArtRegistry::Revision();
  // Destroying a Look does not release its slots, so Drop has to run before the clear.
  for (auto& [key, look] : looks_) Drop(look);
  looks_.clear();
  boxes_.clear();
  arts_.clear();
  ++generation_;
}

const std::array<Vector2, 4>& ArtTextureCache::LocalBox(const VectorArt& art) {
  ForgetIfArtChanged();
  auto [it, added] = boxes_.try_emplace(&art);
  if (added) {
    // The first point sets the box, so art away from the origin does not stretch it there; art
    // without points gets a zero box.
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

// Compares bits, as the hash in Find does: 0 and -0 count as different, which costs only a trip
// through the rounded key.
bool ArtTextureCache::Question::operator==(const Question& q) const {
  return art == q.art && std::memcmp(values.data(), q.values.data(), sizeof values) == 0;
}

const VectorArt& ArtTextureCache::Art(std::string_view name) {
  ForgetIfArtChanged();
  auto it = arts_.find(name);
  if (it == arts_.end()) it = arts_.emplace(std::string(name), &VectorArtRegistry::Resolve(name)).first;
  return *it->second;
}

const BakedArt* ArtTextureCache::Find(const VectorArt& art, Vector2 ex, Vector2 ey, const ArtTint& tint) {
  ForgetIfArtChanged();
  Question question{&art, {ex.x, ex.y, ey.x, ey.y}};
  for (int role = 0; role < 4; ++role) {
    const Color c = tint.roles[role];
    question.values[4 + role * 4] = c.r, question.values[5 + role * 4] = c.g;
    question.values[6 + role * 4] = c.b, question.values[7 + role * 4] = c.a;
  }
  question.values[20] = tint.alpha;
  uint64_t h = reinterpret_cast<uintptr_t>(&art) * 0x9e3779b97f4a7c15ull;
  for (float v : question.values) h = (h ^ std::bit_cast<uint32_t>(v)) * 0x100000001b3ull;
  Recent& recent = recent_[(h ^ (h >> 32)) % recent_.size()];

  // The generation is checked before the pointer is used, as the look may have been erased since.
  // Adding looks needs no new generation: unordered_map keeps its elements in place when it grows.
  Look* look = recent.generation == generation_ && recent.question == question ? recent.look : nullptr;
  if (!look) {
    // Each axis apart: a beam stretched long and thin keeps its width.
    Key key{&art, {}, {}, {}};
    Vector2 rounded[2];
    const Vector2 axes[2] = {ex, ey};
    for (int i = 0; i < 2; ++i) {
      const float length = axes[i].magnitude();
      // Written as a negation so that NaN fails too; a zero length has no logarithm to round.
      if (!(length > 0) || !std::isfinite(length)) return nullptr;
      // An axis of (100, 0) has length step 213, about 100.9 pixels, so one direction step is
      // about 1.58 pixels; x rounds to 63 of them and is baked 99.3 long.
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
    // The bake uses the rounded axes but the first asker's exact tint; later tints that round to
    // the same key share it.
    look = FindOrMake(key, art, rounded, tint);
    if (!look) return nullptr;
    recent = {question, look, generation_};
  }
  // Marked even while a worker still draws it, so a look in demand does not age.
  look->lastUsed = pass_;
  if (look->drawing.valid()) {
    // Only polls, never waits. Once get has run the future is no longer valid, so the packing
    // happens once.
    if (look->drawing.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return nullptr;
    look->baked = Pack(look->drawing.get(), look->slots);
  }
  return look->baked ? &*look->baked : nullptr;
}

ArtTextureCache::Look* ArtTextureCache::FindOrMake(const Key& key, const VectorArt& art, const Vector2 (&rounded)[2],
                                                   const ArtTint& tint) {
  auto it = looks_.find(key);
  if (it != looks_.end()) return &it->second;
  // Nothing is stored here, so the look is asked for again in a later pass. A look too large to
  // bake is stored, without textures, and is not tried again.
  if (bakesThisPass_ >= kBakesPerPass) return nullptr;
  ++bakesThisPass_;
  ++bakes_;
  Look look;
  // The worker gets its own copy of the shapes, so a registry change cannot pull them away.
  // Erasing a look still being drawn waits for its worker, as futures from std::async do when
  // destroyed.
  if (backgroundBakes_ && rounded[0].magnitude() * rounded[1].magnitude() > kBackgroundBakePixels)
    look.drawing = std::async(std::launch::async, [shapes = art.shapes, ex = rounded[0], ey = rounded[1], tint,
                                                   premultiplied = premultiplied_] {
      return RasteriseArt(shapes, ex, ey, tint, premultiplied);
    });
  else
    look.baked = Pack(RasteriseArt(art.shapes, rounded[0], rounded[1], tint, premultiplied_), look.slots);
  return &looks_.emplace(key, std::move(look)).first->second;
}

void ArtTextureCache::EndPass() {
  ++pass_;
  bakesThisPass_ = 0;
  // Sweeping every 60th pass means a look goes 241 to 300 passes after its last use.
  if (pass_ % 60 != 0) return;
  for (auto it = looks_.begin(); it != looks_.end();) {
    if (pass_ - it->second.lastUsed > kIdlePasses) {
      Drop(it->second);
      it = looks_.erase(it);
      ++generation_;
    } else {
      ++it;
    }
  }
}

std::optional<BakedArt> ArtTextureCache::Pack(std::optional<RasterisedArt> drawn,
                                              std::vector<ArtAtlas::Slot>& slots) {
  if (!drawn) return std::nullopt;
  BakedArt baked;
  for (const RasterisedLayer& layer : drawn->layers) {
    const std::optional<ArtAtlas::Slot> slot = atlas_.Add(*layer.image, layer.mode);
    if (!slot) continue;
    slots.push_back(*slot);
    if (std::find(baked.textures.begin(), baked.textures.end(), slot->texture) == baked.textures.end())
      baked.textures.push_back(slot->texture);
    // Moves a rect from canvas to page: with the slot at x 200, the layer's box at 30 and a piece
    // at 38, the source starts at 208. The target counts from the object's origin instead, so an
    // origin of -50 gives -12.
    auto add = [&](const SDL_Rect& r, SDL_BlendMode mode) {
      baked.pieces.push_back({slot->texture,
                              {slot->rect.x + r.x - layer.all.x, slot->rect.y + r.y - layer.all.y, r.w, r.h},
                              {drawn->origin.x + r.x, drawn->origin.y + r.y}, mode});
    };
    for (const SDL_Rect& r : layer.pieces) add(r, layer.mode);
    // Opaque parts were cut out of the pieces and overlap none of them, so their order within a
    // layer does not matter; the order of layers does.
    for (const SDL_Rect& r : layer.opaque) add(r, SDL_BLENDMODE_NONE);
  }
  return baked;
}

}  // namespace ng
