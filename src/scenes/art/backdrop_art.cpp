// What drifts behind the fight: the nebula tile, planets, the falling star
// and the rocks. All are sprites whose colour the templates pick (colours
// above 1 here brighten what those dim colours would darken); planets are
// drawn at radius 0.5 (their templates scale them to size).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "scenes/art/art_kit.h"

namespace ng::scenes::art {
namespace {

constexpr Color kWhite{1, 1, 1, 1};

// A fixed sequence in 0..1, so the sky is the same in every run and build.
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }
  float Between(float a, float b) { return a + (b - a) * Next(); }

 private:
  uint32_t state_;
};

// A soft glow many world units wide: stacked discs with enough sides that
// their edges stay round at that size.
ArtShape Cloud(Vector2 at, float radius) {
  ArtShape cloud{Role::Own, {1.4f, 1.4f, 1.6f, 0.045f}, true, {}};
  for (float k : {1.0f, 0.72f, 0.45f}) {
    const ArtShape layer = ArtShape::Polygon(RegularPolygon(40, radius * k, 0, at), Role::Own);
    cloud.triangles.insert(cloud.triangles.end(), layer.triangles.begin(), layer.triangles.end());
  }
  return cloud;
}

// The tile is a unit square stretched over 20 × 18 world units; two of them
// side by side scroll sideways, so clouds keep clear of the left and right
// edges and the seam never shows.
std::vector<ArtShape> BackdropNebula() {
  std::vector<ArtShape> out{
      ArtShape::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, Role::Own, {0.1f, 0.1f, 0.14f, 1})};
  Scatter rng(20261223);
  for (int i = 0; i < 7; ++i) {
    const float r = rng.Between(0.06f, 0.14f);
    const Vector2 at{rng.Between(-0.5f + r, 0.5f - r), rng.Between(-0.42f, 0.42f)};
    out.push_back(Cloud(at, r));
    out.push_back(Cloud(at + Vector2{r * 0.4f, -r * 0.3f}, r * 0.6f));
  }
  // Stars in three brightnesses, one shape each.
  for (float bright : {0.35f, 0.6f, 0.9f}) {
    ArtShape stars{Role::Own, {1.6f, 1.6f, 1.6f, bright}, true, {}};
    for (int i = 0; i < 24; ++i) {
      const Vector2 at{rng.Between(-0.5f, 0.5f), rng.Between(-0.5f, 0.5f)};
      const float r = rng.Between(0.0015f, 0.0035f);
      const Vector2 up{0, r}, side{r * 0.9f, 0};
      stars.triangles.insert(stars.triangles.end(), {at + up, at + side, at - up, at + up, at - up, at - side});
    }
    out.push_back(std::move(stars));
  }
  return out;
}

// Planets are scaled up to several units, so their discs get more sides
// than the engine's circles.
Outline Round(float radius, Vector2 center = {}) { return RegularPolygon(56, radius, 0, center); }

// A lit disc: the dark side down-right, a thin atmosphere round it.
void AddSphere(std::vector<ArtShape>& out, float shade = 0.55f) {
  out.push_back(Lit(Round(0.62f), Role::Own, {1, 1, 1, 0.05f}));
  out.push_back(ArtShape::Polygon(Round(0.5f), Role::Own, Dim(kWhite, shade * 0.6f)));
  out.push_back(ArtShape::Polygon(Round(0.43f, {-0.05f, 0.05f}), Role::Own, Dim(kWhite, shade)));
  out.push_back(Lit(Round(0.22f, {-0.12f, 0.12f}), Role::Own, {1, 1, 1, 0.12f}));
}

void AddRim(std::vector<ArtShape>& out) { out.push_back(Edge(Round(0.5f), 0.025f, Role::Own, {1, 1, 1, 0.5f})); }

// The slice of the planet's disc between heights y0 and y1, kept just inside its rim.
Outline Band(float y0, float y1) {
  auto half = [](float y) { return std::sqrt(std::max(0.0f, 0.25f - y * y)) * 0.97f; };
  return {{-half(y0), y0}, {half(y0), y0}, {half(y1), y1}, {-half(y1), y1}};
}

std::vector<ArtShape> PlanetRinged() {
  std::vector<ArtShape> out;
  Outline tilted;
  for (Vector2 p : RegularPolygon(40, 1, 0)) tilted.push_back({p.x * 0.85f, p.y * 0.2f - p.x * 0.12f});
  Outline back(tilted.begin(), tilted.begin() + 21);  // the half behind the planet
  Outline front(tilted.begin() + 20, tilted.end());
  front.push_back(tilted.front());
  out.push_back(Line(back, 0.05f, Role::Own, {1, 1, 1, 0.45f}));
  AddSphere(out);
  out.push_back(ArtShape::Polygon(Band(0.05f, 0.14f), Role::Own, {0.4f, 0.3f, 0.2f, 0.35f}));
  out.push_back(ArtShape::Polygon(Band(-0.22f, -0.12f), Role::Own, {0.4f, 0.3f, 0.2f, 0.3f}));
  AddRim(out);
  out.push_back(Line(front, 0.05f, Role::Own, {1, 1, 1, 0.7f}));
  return out;
}

std::vector<ArtShape> PlanetIce() {
  std::vector<ArtShape> out;
  AddSphere(out, 0.6f);
  out.push_back(ArtShape::Polygon(Band(0.36f, 0.5f), Role::Own, {1.6f, 1.6f, 1.6f, 0.6f}));
  out.push_back(ArtShape::Polygon(Band(-0.5f, -0.4f), Role::Own, {1.6f, 1.6f, 1.6f, 0.45f}));
  out.push_back(Line({{-0.25f, 0.1f}, {0, 0.02f}, {0.2f, 0.12f}}, 0.02f, Role::Own, {1, 1, 1, 0.4f}));
  AddRim(out);
  return out;
}

std::vector<ArtShape> PlanetMoon() {
  std::vector<ArtShape> out;
  AddSphere(out, 0.5f);
  out.push_back(ArtShape::Circle({0.15f, 0.12f}, 0.1f, Role::Own, {0, 0, 0, 0.3f}));
  out.push_back(ArtShape::Circle({-0.18f, -0.12f}, 0.13f, Role::Own, {0, 0, 0, 0.3f}));
  out.push_back(ArtShape::Circle({0.05f, -0.28f}, 0.06f, Role::Own, {0, 0, 0, 0.3f}));
  AddRim(out);
  return out;
}

// Glowing cracks across a dark crust.
std::vector<ArtShape> PlanetLava() {
  std::vector<ArtShape> out;
  AddSphere(out, 0.35f);
  out.push_back(Line({{-0.38f, 0.2f}, {-0.12f, 0.08f}, {0.05f, 0.22f}, {0.3f, 0.15f}}, 0.03f, Role::Own, {1.5f, 1.3f, 1, 0.9f}));
  out.push_back(Line({{-0.3f, -0.22f}, {-0.05f, -0.1f}, {0.12f, -0.25f}, {0.4f, -0.1f}}, 0.03f, Role::Own, {1.5f, 1.3f, 1, 0.9f}));
  out.push_back(Line({{-0.12f, 0.08f}, {-0.05f, -0.1f}}, 0.02f, Role::Own, {1.5f, 1.3f, 1, 0.8f}));
  AddRim(out);
  return out;
}

std::vector<ArtShape> PlanetGas() {
  std::vector<ArtShape> out;
  AddSphere(out, 0.6f);
  struct Stripe {
    float y0, y1, alpha;
  };
  for (const Stripe& s : {Stripe{0.22f, 0.3f, 0.3f}, {0.02f, 0.13f, 0.25f}, {-0.2f, -0.1f, 0.3f}, {-0.36f, -0.3f, 0.2f}})
    out.push_back(ArtShape::Polygon(Band(s.y0, s.y1), Role::Own, {0.3f, 0.2f, 0.45f, s.alpha}));
  out.push_back(ArtShape::Circle({0.16f, -0.15f}, 0.06f, Role::Own, {1, 0.9f, 0.9f, 0.4f}, true));
  AddRim(out);
  return out;
}

// Falls along its own -y, so its tail streams up behind it.
std::vector<ArtShape> FallingStar() {
  return {Lit({{-0.07f, 0}, {0.07f, 0}, {0, 1.6f}}, Role::Own, {1, 1, 1, 0.35f}),
          Lit({{-0.025f, 0}, {0.025f, 0}, {0, 1.0f}}, Role::Own, {1, 1, 1, 0.6f}),
          Halo({0, 0}, 0.3f, Role::Own, kWhite, 0.35f), Lit(Star(4, 0.22f, 0.05f, 90), Role::Own),
          Dot({0, 0}, 0.06f, Role::Own)};
}

// Rocks: irregular convex outlines, dim, with a faint lit edge.
std::vector<ArtShape> Rock(int i) {
  Scatter rng(static_cast<uint32_t>(97 + 31 * i));
  const int corners = 6 + i % 3;
  Outline outline;
  for (int c = 0; c < corners; ++c) {
    const float a = (static_cast<float>(c) + rng.Between(-0.25f, 0.25f)) * 2 * kPi / static_cast<float>(corners);
    outline.push_back(Vector2{std::cos(a), std::sin(a)} * rng.Between(0.22f, 0.32f));
  }
  return {ArtShape::Polygon(outline, Role::Own, Dim(kWhite, 0.45f)), Edge(outline, 0.02f, Role::Own, {1, 1, 1, 0.35f}),
          ArtShape::Circle({rng.Between(-0.08f, 0.08f), rng.Between(-0.08f, 0.08f)}, 0.05f, Role::Own, {0, 0, 0, 0.3f})};
}

}  // namespace

void RegisterBackdropArt() {
  Add("backdrop_nebula", BackdropNebula());
  Add("planet_ringed", PlanetRinged());
  Add("planet_ice", PlanetIce());
  Add("planet_moon", PlanetMoon());
  Add("planet_lava", PlanetLava());
  Add("planet_gas", PlanetGas());
  Add("star", FallingStar());
  for (int i = 0; i < 6; ++i) Add("debris_" + std::to_string(i), Rock(i));
}

}  // namespace ng::scenes::art
