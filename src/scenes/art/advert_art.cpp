// Art of the house advert's card: a small stage where a craft's light link
// chains through a row of enemies. Drawn in the UI's unit square, like the
// rest of the widget art.
#include <vector>

#include "scenes/art/art_kit.h"
#include "scenes/art/ui_palette.h"

namespace ng::scenes::art {
namespace {

using namespace ui_palette;

// Night sky with a few fixed stars and a faint horizon line.
std::vector<ArtShape> Stage() {
  std::vector<ArtShape> out{
      ArtShape::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, Role::Own, {0.02f, 0.03f, 0.1f, 1}),
      Edge({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, 0.006f, Role::Own, WithAlpha(kCyan, 0.5f)),
      Line({{-0.48f, -0.42f}, {0.48f, -0.42f}}, 0.004f, Role::Own, WithAlpha(kCyan, 0.25f))};
  const Vector2 stars[] = {{-0.41f, 0.37f}, {-0.22f, 0.05f}, {0.05f, 0.44f}, {0.31f, 0.12f},
                           {0.43f, 0.4f},   {-0.36f, -0.2f}, {0.18f, -0.28f}, {-0.05f, -0.1f}};
  for (const Vector2 s : stars) out.push_back(Dot(s, 0.006f, Role::Own, WithAlpha(kWhite, 0.7f)));
  return out;
}

// A jagged bolt from the bottom edge to the top edge (or left to right).
std::vector<ArtShape> Bolt(bool vertical) {
  Outline path;
  constexpr int kSteps = 8;
  for (int i = 0; i <= kSteps; ++i) {
    const float along = -0.5f + static_cast<float>(i) / kSteps;
    const float across = (i == 0 || i == kSteps) ? 0 : (i % 2 ? 0.28f : -0.28f);
    path.push_back(vertical ? Vector2{across, along} : Vector2{along, across});
  }
  return {Line(path, 0.2f, Role::Own, WithAlpha(kWhite, 0.25f)), Line(path, 0.07f, Role::Own, kWhite)};
}

// A dance enemy seen from above: a red dart with a lit core.
std::vector<ArtShape> Enemy() {
  const Outline hull = Mirrored({{0, 0.3f}, {0.36f, 0.22f}, {0.2f, -0.1f}, {0, -0.42f}});
  return {Halo({0, 0}, 0.5f, Role::Own, kRed, 0.15f), Body(hull, Role::Own, kRed, 0.35f),
          Edge(hull, 0.04f, Role::Own, kRed), Dot({0, 0.02f}, 0.07f, Role::Own, {1, 0.8f, 0.6f, 1})};
}

// The player's craft pointing up, cyan like the hangar's frame.
std::vector<ArtShape> Craft() {
  const Outline hull = Mirrored({{0, 0.46f}, {0.12f, 0.1f}, {0.4f, -0.24f}, {0.3f, -0.34f}, {0, -0.26f}});
  return {Halo({0, 0}, 0.5f, Role::Own, kCyan, 0.15f), Body(hull, Role::Own, kCyan, 0.3f),
          Edge(hull, 0.035f, Role::Own, kCyan), Lit({{0, 0.3f}, {0.05f, 0.08f}, {-0.05f, 0.08f}}, Role::Own, kWhite),
          Dot({-0.06f, -0.38f}, 0.05f, Role::Own, kGold), Dot({0.06f, -0.38f}, 0.05f, Role::Own, kGold)};
}

}  // namespace

void RegisterAdvertArt() {
  Add("advert_stage", Stage());
  Add("advert_bolt", Bolt(true));
  Add("advert_chain", Bolt(false));
  Add("advert_enemy", Enemy());
  Add("advert_craft", Craft());
}

}  // namespace ng::scenes::art
