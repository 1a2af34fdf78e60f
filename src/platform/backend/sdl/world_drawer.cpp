/*
 * Draws the scene's sprites, meshes, lines and particles through each camera, either those outside
 * canvases or those inside them. For each camera, a Collector walks the active objects, carrying
 * each one's world placement down from its parent, and sorts what it found; an ItemPainter then
 * turns the items into textures or triangles in the GeometryBatch. Projection and Placement reduce
 * the camera and the transforms to an origin and axes, so mapping a point takes a few
 * multiplications. The art and material caches are shared by all cameras of a pass, which ends
 * after the last of them.
 */
#include "platform/backend/sdl/world_drawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/backend/sdl/geometry_batch.h"
#include "platform/backend/sdl/letterbox.h"
#include "platform/core/scene.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/vector_art.h"
#include "platform/time/clock.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mask.h"

namespace ng {
namespace {

// Particles: how many leave per cycle, how fast and how big (world units).
constexpr int kParticlesPerCycle = 12;
constexpr float kParticleMinSpeed = 1.0f, kParticleMaxSpeed = 2.5f;
constexpr float kParticleSize = 0.14f;
// "_FLICKER_ON": blinks per second and the alpha of the dim half.
constexpr float kFlickerRate = 10;
constexpr float kFlickerDimAlpha = 0.25f;

// World (3D) to target pixels for an orthographic camera: a linear map plus
// an offset, exact for any camera rotation since the projection is parallel.
struct Projection {
  // The axes are the pixel steps for one world unit along x, y and z. Linear leaves the origin
  // out, for directions and lengths.
  Vector2 origin, ex, ey, ez;
  Vector2 Apply(Vector3 w) const { return origin + ex * w.x + ey * w.y + ez * w.z; }
  Vector2 Linear(Vector3 d) const { return ex * d.x + ey * d.y + ez * d.z; }
};

// Local art units of one object to target pixels.
struct LocalToTarget {
  Vector2 origin, ex, ey;
  Vector2 Apply(Vector2 p) const { return origin + ex * p.x + ey * p.y; }
};

// Asks the camera about the world origin and one unit along each axis; each difference is that
// axis in pixels, and no other point needs the camera.
Projection ProjectionOf(const Camera& cam, const SDL_Rect& view) {
  auto at = [&](Vector3 w) { return ScreenToTarget(view, Vector2(cam.WorldToScreenPoint(w))); };
  const Vector2 o = at({0, 0, 0});
  return {o, at({1, 0, 0}) - o, at({0, 1, 0}) - o, at({0, 0, 1}) - o};
}

// The area of the parallelogram two axes span on the target; 0 for a plane seen edge on.
float Spread(Vector2 a, Vector2 b) { return std::abs(a.x * b.y - a.y * b.x); }

// Where an object's local origin and unit axes lie in the world: worked out
// once per object down the hierarchy, as Transform::TransformPoint would up it.
struct Placement {
  // The defaults are the world itself, which is what scene roots get as their parent on the world
  // pass.
  Vector3 origin, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

  Vector3 Linear(Vector3 d) const { return x * d.x + y * d.y + z * d.z; }
  Vector3 Point(Vector3 p) const { return origin + Linear(p); }
  Placement Child(const Transform& t) const {
    // Scale applies first, then the rotation, then the parent's axes. A child at local (3, 0, 0)
    // under a parent whose x axis is (2, 0, 0) has its origin 6 units along x from the parent's.
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    return {Point(t.localPosition()), Linear(q * Vector3{s.x, 0, 0}), Linear(q * Vector3{0, s.y, 0}),
            Linear(q * Vector3{0, 0, s.z})};
  }
  // From the transform's own chain (an object met without its parents).
  static Placement Of(const Transform& t) {
    const Vector3 o = t.position();
    return {o, t.TransformPoint({1, 0, 0}) - o, t.TransformPoint({0, 1, 0}) - o, t.TransformPoint({0, 0, 1}) - o};
  }
};

// Sprites lie in their local x-y plane. A mesh is a 3D model seen by the
// camera: its art lies in whichever local plane faces the camera most (a
// model turned −90° about x, as imported 3D models are, shows its x-z plane).
LocalToTarget ObjectToTarget(const Placement& t, const Projection& p, bool isMesh, bool flipX, bool flipY) {
  const Vector2 ex = p.Linear(t.x), ey = p.Linear(t.y);
  LocalToTarget m{p.Apply(t.origin), ex, ey};
  if (isMesh) {
    const Vector2 ez = p.Linear(t.z);
    // The pair of axes with the largest area wins. For a model turned −90° about x under a camera
    // looking along z, y points at the camera and projects to nothing, so xy and yz are 0 and z
    // takes the place of y. In a tie with another plane, x-y is kept.
    const float xy = Spread(ex, ey), xz = Spread(ex, ez), yz = Spread(ey, ez);
    if (xz > xy && xz >= yz)
      m.ey = ez;
    else if (yz > xy && yz > xz)
      m = {m.origin, ey, ez};
  }
  // Turning an axis around mirrors the art about the object's origin, not about the middle of its
  // box.
  if (flipX) m.ex = -m.ex;
  if (flipY) m.ey = -m.ey;
  return m;
}

std::optional<SDL_Rect> Intersect(const std::optional<SDL_Rect>& a, const SDL_Rect& b) {
  if (!a) return b;
  SDL_Rect out{0, 0, 0, 0};
  // An empty rect, not nullopt: nullopt means no clip at all and would show what should be hidden.
  if (!SDL_IntersectRect(&*a, &b, &out)) return SDL_Rect{0, 0, 0, 0};
  return out;
}

SDL_Rect BoundsOf(std::initializer_list<Vector2> points) {
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (Vector2 p : points) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  // Rounded outwards, so pixels touched in part are covered: 10.2 to 14.1 becomes x 10 and width
  // 5. The list must not be empty, or the huge starting values would be converted to int.
  const int ix = static_cast<int>(std::floor(x0)), iy = static_cast<int>(std::floor(y0));
  return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

// A stable hash of an object's name, so particles scatter the same way every run.
uint32_t NameSalt(const std::string& name) {
  uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return h;
}

// Scatters the bits, so keys that differ little give unrelated results, then scales the low 24
// bits to 0..1, both ends included. A float holds 24 bits exactly.
float Unit(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return static_cast<float>(x & 0xffffff) / static_cast<float>(0xffffff);
}

// What a component is to the drawer, found once per component type (a
// dynamic_cast per component and frame would cost more than the drawing).
enum class Drawn { Nothing, Sprite, Mesh, Line, OtherRenderer, Particles, Canvas };

// Renderer has to be tested after sprites, meshes and lines: they are renderers too and would all
// end up as OtherRenderer.
Drawn Classify(const Component& c) {
  if (dynamic_cast<const SpriteRenderer*>(&c)) return Drawn::Sprite;
  if (dynamic_cast<const MeshRenderer*>(&c)) return Drawn::Mesh;
  if (dynamic_cast<const LineRenderer*>(&c)) return Drawn::Line;
  if (dynamic_cast<const Renderer*>(&c)) return Drawn::OtherRenderer;
  if (dynamic_cast<const ParticleSystem*>(&c)) return Drawn::Particles;
  if (dynamic_cast<const Canvas*>(&c)) return Drawn::Canvas;
  return Drawn::Nothing;
}

// By the address of the type's info (hashing a type_index hashes its name),
// through a small direct-mapped table in front of the map: a scene has a few
// dozen component types, met thousands of times a frame.
Drawn KindOf(const Component& c) {
  struct Slot {
    const std::type_info* type = nullptr;
    Drawn kind = Drawn::Nothing;
  };
  // One table and map per thread, so lookups need no lock.
  thread_local std::array<Slot, 128> recent;
  thread_local std::unordered_map<const std::type_info*, Drawn> kinds;
  const std::type_info* type = &typeid(c);
  // Aligned addresses differ little in their lowest bits, so these are shifted out. Two types that
  // share a slot merely push each other out: the stored pointer is compared, and the map still
  // knows the answer.
  Slot& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) % recent.size()];
  if (slot.type != type) {
    auto [it, added] = kinds.try_emplace(type, Drawn::Nothing);
    if (added) it->second = Classify(c);
    slot = {type, it->second};
  }
  return slot.kind;
}

// Points at the component without owning it, so an item is good only for the pass that collected
// it.
struct Item {
  Component* component;
  Drawn kind;
  Placement placement;
};

// Visit fills items_ and, in step with it, keys_; InOrder sorts the small keys and leaves the
// larger items where they are.
class Collector {
 public:
  Collector(const Camera& cam, bool inCanvases)
      : camPos_(cam.transform()->position()), forward_(cam.transform()->forward()), inCanvases_(inCanvases) {}

  // `placement`: of the object's parent; nullopt while outside every canvas
  // on the pass that draws only inside canvases (no placement needed yet).
  void Visit(SceneObject* o, const std::optional<Placement>& parent, bool underCanvas) {
    // Leaves out the children as well: nothing below an inactive object is active in the
    // hierarchy.
    if (!o->activeInHierarchy()) return;
    const auto& components = o->components();
    // One buffer serves the whole walk. Visiting a child overwrites it, so this object's
    // components must be dealt with before the recursion below.
    kinds_.clear();
    for (const auto& c : components) {
      kinds_.push_back(KindOf(*c));
      // One canvas puts the whole object under it, including components listed before the canvas.
      underCanvas = underCanvas || kinds_.back() == Drawn::Canvas;
    }
    // The world pass leaves canvases out whole.
    if (underCanvas && !inCanvases_) return;
    // On the canvas pass this stays empty down to the first canvas, which works its placement out
    // from its own transform; objects below it go through their parent again.
    std::optional<Placement> here;
    if (parent)
      here = parent->Child(*o->transform());
    else if (underCanvas)
      here = Placement::Of(*o->transform());
    // Here the placement is set: the world pass starts with one, and on the canvas pass being
    // under a canvas has just provided it.
    if (underCanvas == inCanvases_)
      for (size_t i = 0; i < components.size(); ++i) {
        const Drawn kind = kinds_[i];
        Component* c = components[i].get();
        if (kind == Drawn::Nothing || kind == Drawn::Canvas || kind == Drawn::OtherRenderer) continue;
        // A particle system is not a Renderer, so the cast would be wrong for it; it sorts with
        // order 0 and has no enabled test here.
        const auto* r = kind == Drawn::Particles ? nullptr : static_cast<const Renderer*>(c);
        if (r && !r->enabled()) continue;
        // Depth along the camera's view direction, measured at the object's origin and not at its
        // nearest point.
        float distance = Vector3::Dot(here->origin - camPos_, forward_);
        if (std::isnan(distance)) distance = 0;  // keeps the order strict
        // The key takes the index its item is about to get, so it has to be pushed first.
        keys_.push_back({r ? r->sortingOrder : 0, distance, static_cast<uint32_t>(items_.size())});
        items_.push_back({c, kind, *here});
      }
    for (int i = 0; i < o->childCount(); ++i) Visit(o->GetChild(i), here, underCanvas);
  }

  // By sortingOrder, then far ones first, then in hierarchy order.
  template <class Paint>
  void InOrder(Paint paint) {
    std::sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) {
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
      if (a.distance != b.distance) return a.distance > b.distance;
      // No two keys share an index, so the order is complete and std::sort need not be stable.
      return a.index < b.index;
    });
    for (const Key& k : keys_) paint(items_[k.index]);
  }

 private:
  struct Key {
    int sortingOrder;
    float distance;
    uint32_t index;
  };
  Vector3 camPos_, forward_;
  bool inCanvases_;
  std::vector<Item> items_;
  std::vector<Key> keys_;
  std::vector<Drawn> kinds_;  // of the visited object's components
};

// Keeps references to the projection and the view, which must outlive it; a painter belongs to one
// camera and one pass.
class ItemPainter {
 public:
  ItemPainter(GeometryBatch& batch, ArtTextureCache& cache, MaterialLookCache& materials,
              const Projection& projection, const SDL_Rect& view, SDL_Rect cameraClip)
      : batch_(batch), cache_(cache), materials_(materials), projection_(projection), view_(view),
        cameraClip_(cameraClip) {
    // The length of a world unit along y, used for line widths and particle sizes. It is the true
    // scale while the world's y axis lies in the camera's image plane.
    pixelsPerUnit_ = projection.ey.magnitude();
  }

  void Paint(const Item& item) {
    // The casts below rely on the kind that Classify found for the component's actual type.
    switch (item.kind) {
      case Drawn::Sprite: {
        const auto& s = static_cast<const SpriteRenderer&>(*item.component);
        PaintArt(s, item.placement, s.sprite, s.color, false, s.flipX, s.flipY);
        break;
      }
      case Drawn::Mesh: {
        const auto& m = static_cast<const MeshRenderer&>(*item.component);
        PaintArt(m, item.placement, m.mesh, Color::white(), true, false, false);
        break;
      }
      case Drawn::Line:
        PaintLine(static_cast<const LineRenderer&>(*item.component), item.placement);
        break;
      case Drawn::Particles:
        PaintParticles(static_cast<const ParticleSystem&>(*item.component), item.placement);
        break;
      default:
        break;
    }
  }

 private:
  std::optional<SDL_Rect> ClipOf(const Renderer& r, const MaterialLook& material, bool isSprite) const {
    std::optional<SDL_Rect> clip = cameraClip_;
    // The area holds two opposite corners in the world's z = 0 plane. All four are projected,
    // because a turned camera can make any of them the outermost; the clip is then the box around
    // them.
    if (const std::optional<Vector4>& a = material.area)
      clip = Intersect(clip, BoundsOf({projection_.Apply({a->x, a->y, 0}), projection_.Apply({a->z, a->w, 0}),
                                       projection_.Apply({a->x, a->w, 0}), projection_.Apply({a->z, a->y, 0})}));
    // The sprite test comes first, since the cast would be wrong for a mesh or a line.
    if (isSprite &&
        static_cast<const SpriteRenderer&>(r).maskInteraction == SpriteMaskInteraction::VisibleInsideMask)
      if (std::optional<Rect> m = ClipRectOf(*r.gameObject()))
        clip = Intersect(clip, BoundsOf({ScreenToTarget(view_, m->min()), ScreenToTarget(view_, m->max())}));
    return clip;
  }

  void PaintArt(const Renderer& r, const Placement& placement, const std::string& name, Color rendererColor,
                bool isMesh, bool flipX, bool flipY) {
    const MaterialLook& material = materials_.Get(*r.sharedMaterial());
    float alpha = 1;
    // Each blink lasts 0.1 s, its second half dim: at 0.12 s the fraction is 0.2 and the art is
    // full, at 0.17 s it is 0.7 and the art is dim.
    if (material.flicker && std::fmod(Time::time() * kFlickerRate, 1.0f) >= 0.5f) alpha = kFlickerDimAlpha;
    const std::optional<SDL_Rect> clip = ClipOf(r, material, !isMesh);
    const LocalToTarget m = ObjectToTarget(placement, projection_, isMesh, flipX, flipY);
    const VectorArt& art = cache_.Art(name);
    const std::array<Vector2, 4>& box = cache_.LocalBox(art);
    SDL_Rect onTarget = BoundsOf({m.Apply(box[0]), m.Apply(box[1]), m.Apply(box[2]), m.Apply(box[3])});
    // A margin of one pixel, because baked pieces are placed from a rounded origin and can stick
    // out of the exact box.
    onTarget = {onTarget.x - 1, onTarget.y - 1, onTarget.w + 2, onTarget.h + 2};
    // Comes before the cache lookup, so art outside the clip is not looked up there.
    if (clip && !SDL_HasIntersection(&onTarget, &*clip)) return;
    const ArtTint tint = material.Tint(rendererColor, alpha);
    // The lookup takes the axes and the tint but not the position, so an object that only moves
    // asks for the same baked art.
    if (const BakedArt* baked = cache_.Find(art, m.ex, m.ey, tint)) {
      const int x = static_cast<int>(std::lround(m.origin.x)), y = static_cast<int>(std::lround(m.origin.y));
      for (const BakedArt::Piece& piece : baked->pieces)
        batch_.DrawTexture(piece.texture, piece.source,
                           {x + piece.at.x, y + piece.at.y, piece.source.w, piece.source.h}, clip, kNoColorMod, piece.mode);
      return;
    }
    // Without a baked version, the shapes go out as triangles at their exact, unrounded position.
    for (const ArtShape& shape : art.shapes) {
      const Color color = tint.ColorOf(shape);
      if (color.a <= 0) continue;
      batch_.SetState(ArtBlendMode(shape, color), clip);
      const std::vector<Vector2>& t = shape.triangles;
      for (size_t i = 0; i + 2 < t.size(); i += 3) batch_.AddTriangle(m.Apply(t[i]), m.Apply(t[i + 1]), m.Apply(t[i + 2]), color);
    }
  }

  void PaintLine(const LineRenderer& line, const Placement& t) {
    const std::vector<Vector3>& points = line.positions();
    if (points.size() < 2) return;
    std::vector<Vector2> px;
    px.reserve(points.size());
    // Points in world space skip the object's placement.
    for (const Vector3& p : points) px.push_back(projection_.Apply(line.useWorldSpace ? p : t.Point(p)));
    batch_.SetState(SDL_BLENDMODE_BLEND, ClipOf(line, materials_.Get(*line.sharedMaterial()), false));
    // Width and colour change by point number, not by distance: of 5 points, the second segment
    // runs from 0.25 to 0.5 however long it is.
    const float last = static_cast<float>(points.size() - 1);
    for (size_t i = 0; i + 1 < px.size(); ++i) {
      const Vector2 d = px[i + 1] - px[i];
      const float len = d.magnitude();
      // Two equal points have no direction, and the normal below would divide by zero.
      if (len <= 0) continue;
      const float f0 = static_cast<float>(i) / last, f1 = static_cast<float>(i + 1) / last;
      const Vector2 n = Vector2{-d.y, d.x} / len;
      // Half the width goes to either side of the line: a width of 0.2 at 100 pixels per unit
      // gives 10 pixels each way.
      const float w0 = (line.startWidth + (line.endWidth - line.startWidth) * f0) * pixelsPerUnit_ / 2;
      const float w1 = (line.startWidth + (line.endWidth - line.startWidth) * f1) * pixelsPerUnit_ / 2;
      const Color c0 = Color::Lerp(line.startColor, line.endColor, f0);
      const Color c1 = Color::Lerp(line.startColor, line.endColor, f1);
      // The corners a and e lie at the segment's start, b and c at its end; the two triangles
      // share the diagonal from a to c, and their colours follow the same split.
      const Vector2 a = px[i] + n * w0, b = px[i + 1] + n * w1, c = px[i + 1] - n * w1, e = px[i] - n * w0;
      batch_.AddTriangle(a, b, c, c0, c1, c1);
      batch_.AddTriangle(a, c, e, c0, c1, c0);
    }
  }

  // Particles are a pure function of the emission window and the clock:
  // particle i leaves at start + i × spacing in a direction and speed of its own.
  void PaintParticles(const ParticleSystem& ps, const Placement& placement) {
    const std::optional<ParticleSystem::Emission> em = ps.emission();
    // Lifetime and spacing are divisors below, so neither may be zero.
    if (!em || ps.startLifetime <= 0 || ps.duration <= 0) return;
    const float now = Time::time();
    const float spacing = ps.duration / kParticlesPerCycle;
    // The earliest birth that can still show: within the window, not cleared since, and not older
    // than a lifetime.
    const float firstTime = std::max({em->start, em->cleared, now - ps.startLifetime});
    const float lastTime = std::min(em->end, now);
    if (lastTime < firstTime) return;
    const Vector3 origin = placement.origin;
    const uint32_t salt = NameSalt(ps.gameObject()->name());
    batch_.SetState(SDL_BLENDMODE_ADD, cameraClip_);
    // With start and cleared at 0, duration 6, lifetime 2 and the clock at 5.2 before the window's
    // end, the spacing is 0.5 and births from 3.2 to 5.2 count: 6.4 rounds up to 7, 10.4 down to
    // 10, so particles 7 to 10 are drawn.
    const long first = std::lround(std::ceil((firstTime - em->start) / spacing));
    const long lastIndex = std::lround(std::floor((lastTime - em->start) / spacing));
    for (long i = first; i <= lastIndex; ++i) {
      const float born = em->start + static_cast<float>(i) * spacing;
      const float life = (now - born) / ps.startLifetime;
      if (life < 0 || life >= 1) continue;
      // Made of the object's name and the particle's number but not the time, so a particle keeps
      // its direction and speed from frame to frame.
      const uint32_t key = salt ^ static_cast<uint32_t>(i * 2654435761u);
      const float angle = Unit(key) * 2 * kPi;
      // The changed key gives a second value, so speed does not follow from the angle.
      const float speed = kParticleMinSpeed + (kParticleMaxSpeed - kParticleMinSpeed) * Unit(key ^ 0x9e3779b9u);
      const float age = now - born;
      // Starts from where the object is now, so particles in flight move along with it. The
      // direction lies in the world's x-y plane, whatever the object's rotation or scale.
      const Vector2 at = projection_.Apply(origin + Vector3{std::cos(angle), std::sin(angle), 0} * (speed * age));
      // Shrinks towards 30% of the full size: halfway through its life a particle measures 0.14 ×
      // 0.65 = 0.091 units.
      const float half = kParticleSize * (1 - 0.7f * life) * pixelsPerUnit_ / 2;
      Color color = ps.startColor;
      color.a *= 1 - life;
      // Two triangles make a diamond around the particle's position.
      batch_.AddTriangle(at + Vector2{-half, 0}, at + Vector2{0, -half}, at + Vector2{half, 0}, color);
      batch_.AddTriangle(at + Vector2{-half, 0}, at + Vector2{half, 0}, at + Vector2{0, half}, color);
    }
  }

  GeometryBatch& batch_;
  ArtTextureCache& cache_;
  MaterialLookCache& materials_;
  const Projection& projection_;
  const SDL_Rect& view_;
  SDL_Rect cameraClip_;
  float pixelsPerUnit_ = 1;
};

}  // namespace

void WorldDrawer::DrawWorld(const SDL_Rect& view, GeometryBatch& batch) { Draw(view, false, batch); }

void WorldDrawer::DrawWorld(const SDL_Rect& view) {
  GeometryBatch batch(renderer_);
  Draw(view, false, batch);
  // The flush has to come before runsDrawn is read, so that what is still waiting in the batch is
  // counted.
  batch.Flush();
  runs_ += batch.runsDrawn();
}

void WorldDrawer::DrawInCanvases(const SDL_Rect& view, GeometryBatch& batch) { Draw(view, true, batch); }

void WorldDrawer::Draw(const SDL_Rect& view, bool inCanvases, GeometryBatch& batch) {
  std::vector<Camera*> cameras = Camera::allCameras();
  // Lower depths are drawn first and end up underneath; the stable sort keeps cameras of equal
  // depth in their listed order.
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  for (Camera* cam : cameras) {
    const Rect pr = cam->pixelRect();
    const SDL_Rect camRect = BoundsOf({ScreenToTarget(view, pr.min()), ScreenToTarget(view, pr.max())});
    // Only the world pass paints the background; on the canvas pass it would cover the world
    // already drawn.
    if (!inCanvases) batch.Fill(camRect, ToSdlColor(cam->backgroundColor));
    Collector collector(*cam, inCanvases);
    const std::optional<Placement> world = inCanvases ? std::nullopt : std::optional(Placement{});
    // Both scenes go into one collector, so their objects are sorted together and can interleave.
    for (Scene* scene : {SceneManager::activeScene(), SceneManager::persistentScene()})
      if (scene)
        for (int i = 0; i < scene->rootCount(); ++i) collector.Visit(scene->GetRoot(i), world, false);
    const Projection projection = ProjectionOf(*cam, view);
    ItemPainter painter(batch, cache_, materials_, projection, view, camRect);
    collector.InOrder([&painter](const Item& item) { painter.Paint(item); });
  }
  // Ended once after all cameras, not once for each, so what one camera looked up still belongs to
  // the pass for the next.
  cache_.EndPass();
  materials_.EndPass();
}

}  // namespace ng
