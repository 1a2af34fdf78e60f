// Art of the hangar's weapon panel and editor: a sign per weapon kind for the
// slot icons, the slot and locked tiles, the adjuster's arrows and the
// world outline of the craft frame. UI entries fill the unit square and are
// drawn near white so the widget colour shows; the frame outline is in world
// units.
#include <cmath>
#include <string>

#include "scenes/art/art_kit.h"
#include "scenes/art/ui_palette.h"

namespace ng::scenes::art {
namespace {

using namespace ui_palette;

// Corners run counter-clockwise from bottom left. `half` is measured from the centre out, so
// Box({0.48f, 0.48f}) is 0.96 wide and leaves 0.02 free on each side of the unit square.
Outline Box(Vector2 half, Vector2 at = {}) {
  return {{at.x - half.x, at.y - half.y}, {at.x + half.x, at.y - half.y}, {at.x + half.x, at.y + half.y},
          {at.x - half.x, at.y + half.y}};
}
Outline Round(Vector2 center, float radius) { return RegularPolygon(32, radius, 90, center); }

// Every icon: a dark disc with a thin rim, the kind's sign on top in `hue`.
std::vector<ArtShape> Badge(Color hue, std::vector<ArtShape> sign) {
  std::vector<ArtShape> out{Halo({0, 0}, 0.5f, Role::Own, hue, 0.15f),
                            ArtShape::Polygon(Round({0, 0}, 0.44f), Role::Own, Dim(hue, 0.2f)),
                            Edge(Round({0, 0}, 0.44f), 0.03f, Role::Own, hue)};
  // The sign goes in last because shapes paint in list order; placed earlier it would lie under
  // the disc.
  out.insert(out.end(), sign.begin(), sign.end());
  return out;
}

// The white middle bar ends at 0.26 and the outer two at 0.12, so the middle shot leads.
std::vector<ArtShape> LazerIcon(Color c) {
  return Badge(c, {Line({{-0.14f, -0.22f}, {-0.14f, 0.12f}}, 0.06f, Role::Own, c),
                   Line({{0, -0.16f}, {0, 0.26f}}, 0.06f, Role::Own, kWhite),
                   Line({{0.14f, -0.22f}, {0.14f, 0.12f}}, 0.06f, Role::Own, c)});
}

std::vector<ArtShape> SwirlIcon(Color c) {
  return Badge(c, {Line(Spiral(1.2f, 0.03f, 0.29f), 0.055f, Role::Own, c), Dot({0, 0}, 0.06f, Role::Own, kWhite)});
}

// The left fin mirrors the right one, with its last two corners swapped to keep the same winding.
// The flame starts 0.03 below the hull and stays gold whatever `c` is.
std::vector<ArtShape> RocketIcon(Color c) {
  return Badge(c, {Lit({{0, 0.3f}, {0.08f, 0.16f}, {0.08f, -0.14f}, {-0.08f, -0.14f}, {-0.08f, 0.16f}}, Role::Own, c),
                   Lit({{0.08f, -0.02f}, {0.18f, -0.2f}, {0.08f, -0.14f}}, Role::Own, c),
                   Lit({{-0.08f, -0.02f}, {-0.08f, -0.14f}, {-0.18f, -0.2f}}, Role::Own, c),
                   Lit({{-0.05f, -0.17f}, {0.05f, -0.17f}, {0, -0.32f}}, Role::Own, kGold)});
}

// One segment is stroked twice, wide and faint and then narrow and white, to make a beam with a
// glow. The dot spans y -0.3 to -0.1 and so hides the beam's blunt start at -0.16.
std::vector<ArtShape> RayIcon(Color c) {
  return Badge(c, {Line({{0, -0.16f}, {0, 0.32f}}, 0.16f, Role::Own, WithAlpha(c, 0.3f)),
                   Line({{0, -0.16f}, {0, 0.32f}}, 0.06f, Role::Own, kWhite), Dot({0, -0.2f}, 0.1f, Role::Own, c)});
}

// The target ring is centred on the path's last point, so the two must move together. That point
// is about 0.31 from the centre and the ring adds 0.13, which already brings it to the badge's rim
// at 0.44.
std::vector<ArtShape> FollowIcon(Color c) {
  const Outline path{{-0.24f, -0.24f}, {-0.12f, 0.02f}, {0.06f, 0.1f}, {0.2f, 0.24f}};
  return Badge(c, {Line(path, 0.05f, Role::Own, WithAlpha(c, 0.7f)),
                   Lit({{0.26f, 0.3f}, {0.12f, 0.26f}, {0.22f, 0.16f}}, Role::Own, kWhite),
                   Edge(Round({0.2f, 0.24f}, 0.13f), 0.025f, Role::Own, c)});
}

std::vector<ArtShape> LinkIcon(Color c) {
  const Outline bolt{{0.06f, 0.32f}, {-0.12f, 0.02f}, {0.04f, 0.02f}, {-0.06f, -0.32f}, {0.14f, -0.02f},
                     {-0.02f, -0.02f}};
  return Badge(c, {Line(bolt, 0.09f, Role::Own, WithAlpha(c, 0.35f)), Line(bolt, 0.04f, Role::Own, kWhite)});
}

std::vector<ArtShape> MagnetIcon(Color c) {
  Outline arc;
  for (int i = 0; i <= 16; ++i) {
    // Angles from pi to 2 pi trace the lower half circle from left to right: (-0.2, 0.02), then
    // (0, -0.18) at i = 8, then (0.2, 0.02).
    const float a = kPi + kPi * static_cast<float>(i) / 16;
    arc.push_back(Vector2{std::cos(a), std::sin(a)} * 0.2f + Vector2{0, 0.02f});
  }
  // The stroke follows point order, so the left leg comes before the arc and the right leg after
  // it; swapped, the legs would cross the opening. The white pole tips are 0.11 wide to cover the
  // 0.1 stroke.
  Outline horseshoe{{-0.2f, 0.26f}};
  horseshoe.insert(horseshoe.end(), arc.begin(), arc.end());
  horseshoe.push_back({0.2f, 0.26f});
  return Badge(c, {Line(horseshoe, 0.1f, Role::Own, c), Line({{-0.2f, 0.26f}, {-0.2f, 0.16f}}, 0.11f, Role::Own, kWhite),
                   Line({{0.2f, 0.26f}, {0.2f, 0.16f}}, 0.11f, Role::Own, kWhite)});
}

std::vector<ArtShape> EngineIcon(Color c) {
  std::vector<ArtShape> sign;
  // The step of 0.16 equals a chevron's height, so each apex is level with the feet of the one
  // above: the top feet and the middle apex are both at 0.04. Only the top chevron has y above 0
  // and turns white.
  for (float y : {0.14f, -0.02f, -0.18f})
    sign.push_back(Line({{-0.18f, y - 0.1f}, {0, y + 0.06f}, {0.18f, y - 0.1f}}, 0.06f, Role::Own,
                        y > 0 ? kWhite : c));
  return Badge(c, sign);
}

std::vector<ArtShape> ShurikenIcon(Color c) {
  return Badge(c, {Lit(Star(4, 0.32f, 0.09f, 45), Role::Own, c), Dot({0, 0}, 0.07f, Role::Own, kWhite)});
}

std::vector<ArtShape> SnowIcon(Color c) {
  std::vector<ArtShape> sign;
  // Each stroke runs through the centre from tip to tip, so three of them, at 90, 150 and 210
  // degrees, give six arms. The dot added afterwards covers the crossing.
  for (int i = 0; i < 3; ++i) {
    const float a = static_cast<float>(i) * kPi / 3 + kPi / 2;
    const Vector2 d{std::cos(a) * 0.3f, std::sin(a) * 0.3f};
    sign.push_back(Line({d * -1, d}, 0.05f, Role::Own, i == 0 ? kWhite : c));
  }
  sign.push_back(Dot({0, 0}, 0.06f, Role::Own, kWhite));
  return Badge(c, sign);
}

// A panel slot: navy glass, a cyan rim and a brighter strip where the label sits.
std::vector<ArtShape> SlotTile() {
  return {ArtShape::Polygon(Box({0.48f, 0.48f}), Role::Own, kNavy), Edge(Box({0.48f, 0.48f}), 0.012f, Role::Own, kCyan),
          Line({{-0.4f, -0.02f}, {0.4f, -0.02f}}, 0.006f, Role::Own, WithAlpha(kCyan, 0.5f))};
}

// A locked slot: the same tile, dimmed, with a padlock.
std::vector<ArtShape> LockedTile() {
  Outline shackle;
  for (int i = 0; i <= 12; ++i) {
    // The arc runs from right to left, (0.12, 0.2) over (0, 0.27) to (-0.12, 0.2), which is why
    // the right foot is put at the front and the left one at the back.
    const float a = kPi * static_cast<float>(i) / 12;
    shackle.push_back(Vector2{std::cos(a) * 0.12f, 0.2f + std::sin(a) * 0.07f});
  }
  // Both feet end at 0.12, inside the lock's body, whose top is at 0.14, so no gap shows between
  // them.
  shackle.insert(shackle.begin(), {0.12f, 0.12f});
  shackle.push_back({-0.12f, 0.12f});
  return {ArtShape::Polygon(Box({0.48f, 0.48f}), Role::Own, {0.03f, 0.04f, 0.1f, 0.9f}),
          Edge(Box({0.48f, 0.48f}), 0.012f, Role::Own, WithAlpha(kCyan, 0.35f)),
          Line(shackle, 0.025f, Role::Own, WithAlpha(kWhite, 0.7f)),
          ArtShape::Polygon(Box({0.17f, 0.08f}, {0, 0.06f}), Role::Own, WithAlpha(kWhite, 0.7f)),
          Dot({0, 0.06f}, 0.025f, Role::Own, {0.05f, 0.05f, 0.1f, 1})};
}

// An adjuster arrow pointing along `d` (a unit axis).
std::vector<ArtShape> ArrowButton(Vector2 d) {
  // `n` is `d` turned a quarter left and spans the arrow's base. For d = (0, 1) the corners are
  // (0, 0.26), (-0.22, -0.1) and (0.22, -0.1). A `d` of another length would scale the arrow but
  // not its disc.
  const Vector2 n{-d.y, d.x};
  return {ArtShape::Polygon(Round({0, 0}, 0.46f), Role::Own, kNavy), Edge(Round({0, 0}, 0.46f), 0.04f, Role::Own, kCyan),
          Lit({d * 0.26f, d * -0.1f + n * 0.22f, d * -0.1f - n * 0.22f}, Role::Own, kWhite)};
}

// The craft frame box (world units): a faint fill, a cyan edge and lit corners.
std::vector<ArtShape> FrameBox(Vector2 half) {
  std::vector<ArtShape> out{ArtShape::Polygon(Box(half), Role::Own, WithAlpha(kCyan, 0.06f), true),
                            Edge(Box(half), 0.04f, Role::Own, WithAlpha(kCyan, 0.8f))};
  // The signs pick a corner, and each bracket runs along one side, through the corner and along
  // the other. With half = (3.5, 2.2) the top right one is (3.5, 1.7), (3.5, 2.2), (3, 2.2). The
  // arms stay 0.5 long at any size, so both halves should be well above 0.5.
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      out.push_back(Line({{sx * half.x, sy * (half.y - 0.5f)}, {sx * half.x, sy * half.y}, {sx * (half.x - 0.5f), sy * half.y}},
                         0.1f, Role::Own, kWhite));
  return out;
}

}  // namespace

// The hue passed to an icon colours its badge as well as its sign, so changing one argument
// recolours both; the white parts stay as they are.
void RegisterHangarArt() {
  Add("icon_weapon_short_lazer", LazerIcon(kCyan));
  Add("icon_weapon_swirling", SwirlIcon({0.4f, 1, 0.55f, 1}));
  Add("icon_weapon_rocket", RocketIcon({1, 0.55f, 0.2f, 1}));
  Add("icon_weapon_ray", RayIcon({1, 0.4f, 0.9f, 1}));
  Add("icon_weapon_follow_lazer", FollowIcon({1, 0.35f, 0.35f, 1}));
  Add("icon_weapon_light_link", LinkIcon({0.6f, 0.75f, 1, 1}));
  Add("icon_weapon_coin_collection", MagnetIcon(kGold));
  Add("icon_weapon_speed_up", EngineIcon({0.3f, 1, 0.8f, 1}));
  Add("icon_weapon_suriken", ShurikenIcon({0.75f, 0.45f, 1, 1}));
  Add("icon_weapon_snow_slow", SnowIcon({0.6f, 0.95f, 1, 1}));
  Add("weapon_slot", SlotTile());
  Add("weapon_locked", LockedTile());
  Add("adjust_arrow_up", ArrowButton({0, 1}));
  Add("adjust_arrow_down", ArrowButton({0, -1}));
  Add("adjust_arrow_left", ArrowButton({-1, 0}));
  Add("adjust_arrow_right", ArrowButton({1, 0}));
  // Half extents again: the frame is 7 by 4.4 world units.
  Add("frame_box", FrameBox({3.5f, 2.2f}));
}

}  // namespace ng::scenes::art
