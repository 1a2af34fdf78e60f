// Art for the UI images. A UI image stretches the art's unit square over
// its rect and multiplies every shape by the image colour, so boxes are
// drawn near white (the widget colour shows) and keep their rims thin on
// both axes, whatever the rect's aspect. Pictures with a fixed aspect
// (titles, help pages) are drawn in true proportions and squeezed into the
// unit square afterwards.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "scenes/art/art_kit.h"
#include "scenes/art/ui_palette.h"

namespace ng::scenes::art {
namespace {

using namespace ui_palette;

// A rounded box of half size `half` with elliptic corners of radii `radius`.
Outline RoundedBox(Vector2 half, Vector2 radius, int cornerSteps = 6) {
  Outline out;
  const Vector2 centres[] = {{half.x - radius.x, half.y - radius.y},
                             {-half.x + radius.x, half.y - radius.y},
                             {-half.x + radius.x, -half.y + radius.y},
                             {half.x - radius.x, -half.y + radius.y}};
  for (int corner = 0; corner < 4; ++corner)
    for (int i = 0; i <= cornerSteps; ++i) {
      const float a = (90.0f * static_cast<float>(corner) + 90.0f * static_cast<float>(i) / cornerSteps) * kDeg2Rad;
      out.push_back(centres[corner] + Vector2{std::cos(a) * radius.x, std::sin(a) * radius.y});
    }
  return out;
}

// The band between two outlines of as many points, going round together.
ArtShape Band(const Outline& outer, const Outline& inner, Color color, bool glow) {
  ArtShape s{Role::Own, color, glow, {}};
  const size_t n = outer.size();
  for (size_t i = 0; i < n; ++i) {
    const size_t j = (i + 1) % n;
    s.triangles.insert(s.triangles.end(), {outer[i], outer[j], inner[j], outer[i], inner[j], inner[i]});
  }
  return s;
}

// A rim along the inside of a rounded box, `thick` wide on each axis, so a
// stretched box keeps an even line.
ArtShape Rim(Vector2 half, Vector2 radius, Vector2 thick, Color color, bool glow = true) {
  const Vector2 innerRadius{std::max(radius.x - thick.x, 0.001f), std::max(radius.y - thick.y, 0.001f)};
  return Band(RoundedBox(half, radius), RoundedBox(half - thick, innerRadius), color, glow);
}

// Shapes drawn in a frame of `size` (centred, true proportions) squeezed into the unit square.
std::vector<ArtShape> Fitted(std::vector<ArtShape> shapes, Vector2 size) {
  for (ArtShape& shape : shapes)
    for (Vector2& p : shape.triangles) p = {p.x / size.x, p.y / size.y};
  return shapes;
}

void Append(std::vector<ArtShape>& to, std::vector<ArtShape> more) {
  to.insert(to.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// UI images are drawn far larger than world sprites, so their circles get more corners.
Outline Round(Vector2 center, float radius) { return RegularPolygon(40, radius, 90, center); }
ArtShape Disc(Vector2 center, float radius, Color color, bool glow = false) {
  return ArtShape::Polygon(Round(center, radius), Role::Own, color, glow);
}
ArtShape Hoop(Vector2 center, float radius, float width, Color color) {
  return Edge(Round(center, radius), width, Role::Own, color);
}
// Faint light in two steps, as the kit's Halo but round at any size.
ArtShape Glow(Vector2 center, float radius, Color color, float strength) {
  ArtShape glow = Disc(center, radius, WithAlpha(color, color.a * strength / 2), true);
  const ArtShape inner = Disc(center, radius * 0.55f, kWhite);
  glow.triangles.insert(glow.triangles.end(), inner.triangles.begin(), inner.triangles.end());
  return glow;
}

// --- Boxes ---------------------------------------------------------------

// Panels are mostly tinted black dimmers over the whole screen: nearly
// square corners, a slightly denser edge, and a rim that lights up when
// the tint has colour.
std::vector<ArtShape> Panel() {
  const Vector2 half{0.5f, 0.5f}, radius{0.015f, 0.01f};
  return {ArtShape::Polygon(RoundedBox(half, radius), Role::Own, WithAlpha(kWhite, 0.85f)),
          Rim(half, radius, {0.004f, 0.0025f}, kWhite, false),
          Rim({0.494f, 0.4965f}, radius, {0.002f, 0.0012f}, WithAlpha(kCyan, 0.6f))};
}

// A dialog box: dark blue glass, a cyan rim with a soft inner glow and lit corners.
std::vector<ArtShape> Popup() {
  const Vector2 half{0.49f, 0.49f}, radius{0.06f, 0.06f};
  std::vector<ArtShape> out{Rim({0.5f, 0.5f}, {0.07f, 0.07f}, {0.012f, 0.012f}, WithAlpha(kCyan, 0.12f)),
                            ArtShape::Polygon(RoundedBox(half, radius), Role::Own, kNavy),
                            Rim({0.48f, 0.48f}, {0.05f, 0.05f}, {0.03f, 0.03f}, WithAlpha(kCyan, 0.08f)),
                            Rim(half, radius, {0.006f, 0.006f}, kCyan)};
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      out.push_back(Line({{sx * 0.3f, sy * 0.475f}, {sx * 0.42f, sy * 0.475f}}, 0.008f, Role::Own, kWhite));
  return out;
}

// A pill of the widget's colour: dark glass, a glowing rim and a gloss line.
// The corner radii suit the usual 2:1 to 3:1 buttons and still read on square ones.
std::vector<ArtShape> ButtonPill() {
  const Vector2 half{0.47f, 0.44f}, radius{0.2f, 0.4f};
  return {Rim({0.5f, 0.5f}, {0.23f, 0.46f}, {0.03f, 0.06f}, WithAlpha(kWhite, 0.25f)),
          ArtShape::Polygon(RoundedBox(half, radius), Role::Own, {0.35f, 0.35f, 0.35f, 0.9f}),
          Rim({0.43f, 0.36f}, {0.16f, 0.32f}, {0.04f, 0.08f}, WithAlpha(kWhite, 0.12f)),
          Rim(half, radius, {0.014f, 0.045f}, kWhite),
          Line({{-0.26f, 0.26f}, {0.26f, 0.26f}}, 0.025f, Role::Own, WithAlpha(kWhite, 0.35f))};
}

// The dark strip along the hangar's bottom; its top edge lights up the dark tint.
std::vector<ArtShape> BottomBar() {
  constexpr Color kBrighten{4, 4, 4, 1};
  return {ArtShape::Polygon({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, Role::Own,
                            WithAlpha(kWhite, 0.9f)),
          ArtShape::Polygon({{-0.5f, 0.4f}, {0.5f, 0.4f}, {0.5f, 0.48f}, {-0.5f, 0.48f}}, Role::Own,
                            WithAlpha(kBrighten, 0.15f), true),
          Line({{-0.5f, 0.485f}, {0.5f, 0.485f}}, 0.012f, Role::Own, kBrighten)};
}

// The level number's tag: a chamfered dark plate with a cyan edge.
std::vector<ArtShape> LevelLabel() {
  const Outline plate{{0.42f, 0.46f}, {-0.42f, 0.46f}, {-0.48f, 0.3f}, {-0.48f, -0.3f},
                      {-0.42f, -0.46f}, {0.42f, -0.46f}, {0.48f, -0.3f}, {0.48f, 0.3f}};
  Outline inner;
  for (Vector2 p : plate) inner.push_back({p.x * 0.975f, p.y * 0.95f});
  return {ArtShape::Polygon(plate, Role::Own, kNavy), Band(plate, inner, kCyan, true),
          Line({{-0.3f, 0.12f}, {0.3f, 0.12f}}, 0.01f, Role::Own, WithAlpha(kCyan, 0.4f))};
}

// An enemy's health: a dim trough and a glowing fill of the widget's colour.
std::vector<ArtShape> BarBack() {
  const Vector2 half{0.5f, 0.5f}, radius{0.04f, 0.3f};
  return {ArtShape::Polygon(RoundedBox(half, radius), Role::Own, kWhite),
          Rim(half, radius, {0.008f, 0.12f}, {2, 2, 2, 1})};
}

std::vector<ArtShape> BarFill() {
  const Vector2 half{0.49f, 0.36f}, radius{0.03f, 0.2f};
  return {Lit(RoundedBox(half, radius), Role::Own, WithAlpha(kWhite, 0.85f)),
          Line({{-0.47f, 0.1f}, {0.47f, 0.1f}}, 0.14f, Role::Own, WithAlpha(kWhite, 0.5f))};
}

// --- Frames and marks ----------------------------------------------------

// The chosen weapon's slot: four glowing corner brackets, nothing filled.
std::vector<ArtShape> SelectFrame() {
  std::vector<ArtShape> out;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      const Outline bracket{{sx * 0.45f, sy * 0.2f}, {sx * 0.45f, sy * 0.45f}, {sx * 0.2f, sy * 0.45f}};
      out.push_back(Line(bracket, 0.08f, Role::Own, WithAlpha(kWhite, 0.2f)));
      out.push_back(Line(bracket, 0.035f, Role::Own, kWhite));
    }
  return out;
}

// The ring round a weapon being placed: dashes and four arrow heads pointing out.
std::vector<ArtShape> AdjustFrame() {
  std::vector<ArtShape> out;
  constexpr int kDashes = 16;
  for (int i = 0; i < kDashes; ++i) {
    Outline dash;
    for (int k = 0; k <= 3; ++k) {
      const float a = (360.0f / kDashes * (static_cast<float>(i) + 0.18f * static_cast<float>(k))) * kDeg2Rad;
      dash.push_back(Vector2{std::cos(a), std::sin(a)} * 0.4f);
    }
    out.push_back(Line(dash, 0.02f, Role::Own, kWhite));
  }
  for (int i = 0; i < 4; ++i) {
    const float a = (90.0f * static_cast<float>(i)) * kDeg2Rad;
    const Vector2 d{std::cos(a), std::sin(a)}, n{-d.y, d.x};
    out.push_back(Lit({d * 0.49f, d * 0.43f + n * 0.05f, d * 0.43f - n * 0.05f}, Role::Own, kWhite));
  }
  return out;
}

// A steering pad: the same image sits in both bottom corners, so it shows
// both ways the craft can be pushed as a pair of chevrons.
std::vector<ArtShape> PadArrow() {
  std::vector<ArtShape> out;
  for (float s : {-1.0f, 1.0f})
    for (float step : {0.0f, 0.13f}) {
      const float tip = s * (0.4f - step);
      const Outline chevron{{tip - s * 0.16f, 0.22f}, {tip, 0}, {tip - s * 0.16f, -0.22f}};
      out.push_back(Line(chevron, 0.09f, Role::Own, WithAlpha(kWhite, 0.25f)));
      out.push_back(Line(chevron, 0.04f, Role::Own, step == 0 ? kWhite : WithAlpha(kWhite, 0.6f)));
    }
  out.push_back(Disc({0, 0}, 0.04f, WithAlpha(kWhite, 0.7f), true));
  return out;
}

std::vector<ArtShape> ScoreIcon() {
  const Outline star = Star(5, 0.44f, 0.19f);
  const Outline tips(star.begin() + 1, star.end() - 1);  // the fan without its centre and closing point
  return {Glow({0, 0}, 0.5f, kGold, 0.25f), Body(star, Role::Own, kGold, 0.35f),
          Edge(tips, 0.04f, Role::Own, kGold), Lit(Star(5, 0.2f, 0.09f), Role::Own, {1, 0.95f, 0.7f, 1})};
}

// A rewarded video on offer: a play button on a gold badge, with a coin.
std::vector<ArtShape> AdOffer() {
  const Vector2 half{0.42f, 0.42f}, radius{0.12f, 0.12f};
  return {Glow({0, 0}, 0.5f, kGold, 0.2f),
          ArtShape::Polygon(RoundedBox(half, radius), Role::Own, {0.16f, 0.1f, 0.02f, 0.92f}),
          Rim(half, radius, {0.03f, 0.03f}, kGold),
          Lit({{-0.12f, 0.18f}, {-0.12f, -0.18f}, {0.2f, 0}}, Role::Own, kWhite),
          Disc({0.26f, -0.26f}, 0.12f, {0.4f, 0.3f, 0.05f, 1}), Hoop({0.26f, -0.26f}, 0.1f, 0.03f, kGold)};
}

// --- Ship mode icons -------------------------------------------------------

std::vector<ArtShape> ShortLazerSign(Color c) {
  return {Line({{-0.13f, -0.2f}, {-0.13f, 0.1f}}, 0.055f, Role::Own, c),
          Line({{0, -0.12f}, {0, 0.24f}}, 0.055f, Role::Own, c),
          Line({{0.13f, -0.2f}, {0.13f, 0.1f}}, 0.055f, Role::Own, c),
          Lit({{-0.2f, -0.26f}, {0.2f, -0.26f}, {0.12f, -0.3f}, {-0.12f, -0.3f}}, Role::Own, c)};
}

std::vector<ArtShape> RocketSign(Color c) {
  return {Lit({{0, 0.3f}, {0.075f, 0.16f}, {0.075f, -0.12f}, {-0.075f, -0.12f}, {-0.075f, 0.16f}}, Role::Own, c),
          Lit({{0.075f, 0}, {0.17f, -0.17f}, {0.075f, -0.12f}}, Role::Own, c),
          Lit({{-0.075f, 0}, {-0.075f, -0.12f}, {-0.17f, -0.17f}}, Role::Own, c),
          Lit({{-0.045f, -0.15f}, {0.045f, -0.15f}, {0, -0.3f}}, Role::Own, WithAlpha(kGold, c.a * 0.9f))};
}

std::vector<ArtShape> SwirlSign(Color c) {
  return {Line(Spiral(1.2f, 0.03f, 0.28f), 0.05f, Role::Own, c), Disc({0, 0}, 0.055f, c, true)};
}

std::vector<ArtShape> RaySign(Color c) {
  return {Lit({{-0.045f, -0.14f}, {0.045f, -0.14f}, {0.03f, 0.32f}, {-0.03f, 0.32f}}, Role::Own, c),
          Line({{0, -0.12f}, {0, 0.3f}}, 0.16f, Role::Own, WithAlpha(c, c.a * 0.25f)),
          Disc({0, -0.18f}, 0.09f, c, true),
          Line({{-0.24f, -0.24f}, {-0.11f, -0.17f}}, 0.035f, Role::Own, c),
          Line({{0.24f, -0.24f}, {0.11f, -0.17f}}, 0.035f, Role::Own, c)};
}

// The mode buttons keep the button colour; the chosen one ("_color") is lit
// up and shows its mode's hue, the others ("_white") are dim outlines.
std::vector<ArtShape> ModeIcon(std::vector<ArtShape> (*sign)(Color), Color hue, bool chosen) {
  std::vector<ArtShape> out;
  if (chosen) out.push_back(Glow({0, 0}, 0.5f, kWhite, 0.35f));
  out.push_back(Disc({0, 0}, 0.44f, chosen ? Dim(hue, 0.55f) : Color{0.3f, 0.3f, 0.3f, 0.9f}));
  out.push_back(Hoop({0, 0}, 0.42f, chosen ? 0.05f : 0.025f, chosen ? kWhite : Dim(kWhite, 0.8f)));
  Append(out, sign(chosen ? kWhite : WithAlpha(kWhite, 0.75f)));
  return out;
}

// --- Titles ------------------------------------------------------------------

// A title is a row of glyphs, each a list of strokes in a `cell` wide,
// 1 tall box (baseline at y = 0).
using Glyph = std::vector<Outline>;

// Capitals on a 0.6 wide cell; a space is an empty glyph.
Glyph Capital(char c) {
  switch (c) {
    case 'A': return {{{0, 0}, {0.3f, 1}, {0.6f, 0}}, {{0.12f, 0.38f}, {0.48f, 0.38f}}};
    case 'D': return {{{0, 0}, {0, 1}, {0.35f, 1}, {0.6f, 0.75f}, {0.6f, 0.25f}, {0.35f, 0}, {0, 0}}};
    case 'E': return {{{0.6f, 1}, {0, 1}, {0, 0}, {0.6f, 0}}, {{0, 0.52f}, {0.45f, 0.52f}}};
    case 'G': return {{{0.6f, 0.82f}, {0.45f, 1}, {0.15f, 1}, {0, 0.8f}, {0, 0.2f}, {0.15f, 0}, {0.45f, 0}, {0.6f, 0.2f},
                       {0.6f, 0.45f}, {0.34f, 0.45f}}};
    case 'I': return {{{0.1f, 1}, {0.5f, 1}}, {{0.3f, 1}, {0.3f, 0}}, {{0.1f, 0}, {0.5f, 0}}};
    case 'L': return {{{0, 1}, {0, 0}, {0.6f, 0}}};
    case 'M': return {{{0, 0}, {0, 1}, {0.3f, 0.42f}, {0.6f, 1}, {0.6f, 0}}};
    case 'N': return {{{0, 0}, {0, 1}, {0.6f, 0}, {0.6f, 1}}};
    case 'O': return {{{0.15f, 0}, {0.45f, 0}, {0.6f, 0.2f}, {0.6f, 0.8f}, {0.45f, 1}, {0.15f, 1}, {0, 0.8f}, {0, 0.2f},
                       {0.15f, 0}}};
    case 'R': return {{{0, 0}, {0, 1}, {0.45f, 1}, {0.6f, 0.86f}, {0.6f, 0.66f}, {0.45f, 0.52f}, {0, 0.52f}},
                      {{0.3f, 0.52f}, {0.6f, 0}}};
    case 'S': return {{{0.6f, 0.84f}, {0.45f, 1}, {0.15f, 1}, {0, 0.84f}, {0, 0.64f}, {0.15f, 0.52f}, {0.45f, 0.48f},
                       {0.6f, 0.36f}, {0.6f, 0.16f}, {0.45f, 0}, {0.15f, 0}, {0, 0.16f}}};
    case 'T': return {{{0, 1}, {0.6f, 1}}, {{0.3f, 1}, {0.3f, 0}}};
    case 'U': return {{{0, 1}, {0, 0.16f}, {0.15f, 0}, {0.45f, 0}, {0.6f, 0.16f}, {0.6f, 1}}};
    case 'V': return {{{0, 1}, {0.3f, 0}, {0.6f, 1}}};
    case 'W': return {{{0, 1}, {0.14f, 0}, {0.3f, 0.62f}, {0.46f, 0}, {0.6f, 1}}};
    case 'Y': return {{{0, 1}, {0.3f, 0.5f}, {0.6f, 1}}, {{0.3f, 0.5f}, {0.3f, 0}}};
    default: return {};
  }
}

std::vector<Glyph> Capitals(const char* word) {
  std::vector<Glyph> out;
  for (const char* p = word; *p; ++p) out.push_back(Capital(*p));
  return out;
}

// The Chinese titles' characters on a square cell: 关卡 (level), 胜利 (win),
// 失败 (lose) and 结束 (over, for an endless run).
const Glyph kGuan{{{0.3f, 0.95f}, {0.38f, 0.82f}}, {{0.7f, 0.95f}, {0.62f, 0.82f}}, {{0.18f, 0.7f}, {0.82f, 0.7f}},
                  {{0.08f, 0.45f}, {0.92f, 0.45f}}, {{0.5f, 0.7f}, {0.5f, 0.45f}, {0.35f, 0.2f}, {0.08f, 0.02f}},
                  {{0.5f, 0.45f}, {0.65f, 0.2f}, {0.92f, 0.02f}}};
const Glyph kKa{{{0.45f, 1}, {0.45f, 0.55f}}, {{0.45f, 0.8f}, {0.75f, 0.8f}}, {{0.05f, 0.55f}, {0.95f, 0.55f}},
                {{0.45f, 0.55f}, {0.45f, 0}}, {{0.57f, 0.42f}, {0.72f, 0.28f}}};
const Glyph kSheng{{{0.08f, 0.95f}, {0.08f, 0.3f}, {0.02f, 0.05f}},
                   {{0.08f, 0.95f}, {0.38f, 0.95f}, {0.38f, 0.08f}, {0.3f, 0.12f}},
                   {{0.08f, 0.68f}, {0.38f, 0.68f}},
                   {{0.08f, 0.42f}, {0.38f, 0.42f}},
                   {{0.6f, 0.98f}, {0.5f, 0.7f}},
                   {{0.55f, 0.75f}, {0.95f, 0.75f}},
                   {{0.58f, 0.42f}, {0.92f, 0.42f}},
                   {{0.74f, 0.95f}, {0.74f, 0.05f}},
                   {{0.48f, 0.05f}, {0.98f, 0.05f}}};
const Glyph kLi{{{0.48f, 0.97f}, {0.18f, 0.85f}}, {{0.06f, 0.68f}, {0.58f, 0.68f}}, {{0.32f, 0.9f}, {0.32f, 0}},
                {{0.32f, 0.62f}, {0.05f, 0.25f}}, {{0.34f, 0.55f}, {0.55f, 0.35f}}, {{0.7f, 0.85f}, {0.7f, 0.3f}},
                {{0.92f, 0.98f}, {0.92f, 0.05f}, {0.82f, 0.12f}}};
const Glyph kShi{{{0.3f, 0.98f}, {0.18f, 0.75f}}, {{0.2f, 0.78f}, {0.8f, 0.78f}}, {{0.05f, 0.52f}, {0.95f, 0.52f}},
                 {{0.5f, 0.98f}, {0.5f, 0.52f}, {0.35f, 0.22f}, {0.08f, 0.02f}},
                 {{0.52f, 0.45f}, {0.68f, 0.2f}, {0.95f, 0.02f}}};
const Glyph kBai{{{0.06f, 0.9f}, {0.06f, 0.3f}}, {{0.06f, 0.9f}, {0.36f, 0.9f}, {0.36f, 0.3f}},
                 {{0.21f, 0.75f}, {0.21f, 0.35f}, {0.05f, 0.05f}}, {{0.25f, 0.25f}, {0.38f, 0.05f}},
                 {{0.65f, 0.98f}, {0.52f, 0.65f}}, {{0.58f, 0.75f}, {0.96f, 0.75f}},
                 {{0.86f, 0.75f}, {0.7f, 0.35f}, {0.48f, 0.02f}}, {{0.6f, 0.5f}, {0.78f, 0.22f}, {0.98f, 0.02f}}};
const Glyph kJie{{{0.25f, 0.98f}, {0.08f, 0.7f}, {0.3f, 0.72f}, {0.06f, 0.38f}, {0.35f, 0.45f}},
                 {{0.05f, 0.12f}, {0.38f, 0.25f}},
                 {{0.48f, 0.8f}, {0.98f, 0.8f}},
                 {{0.73f, 0.98f}, {0.73f, 0.58f}},
                 {{0.55f, 0.58f}, {0.92f, 0.58f}},
                 {{0.55f, 0.42f}, {0.55f, 0.02f}},
                 {{0.55f, 0.42f}, {0.92f, 0.42f}, {0.92f, 0.02f}},
                 {{0.55f, 0.05f}, {0.92f, 0.05f}}};
const Glyph kShu{{{0.08f, 0.8f}, {0.92f, 0.8f}}, {{0.22f, 0.65f}, {0.22f, 0.38f}},
                 {{0.22f, 0.65f}, {0.78f, 0.65f}, {0.78f, 0.38f}}, {{0.22f, 0.4f}, {0.78f, 0.4f}},
                 {{0.5f, 0.98f}, {0.5f, 0}}, {{0.45f, 0.38f}, {0.08f, 0.08f}}, {{0.55f, 0.38f}, {0.95f, 0.08f}}};

// The start screen's characters: 星门 (star gate, the title), 闯 (as in
// 闯关, the gates mode) and 无尽 (endless).
const Glyph kXing{{{0.25f, 0.6f}, {0.25f, 0.98f}, {0.75f, 0.98f}, {0.75f, 0.6f}, {0.25f, 0.6f}},
                  {{0.25f, 0.79f}, {0.75f, 0.79f}},
                  {{0.3f, 0.52f}, {0.18f, 0.3f}},
                  {{0.2f, 0.4f}, {0.85f, 0.4f}},
                  {{0.25f, 0.21f}, {0.78f, 0.21f}},
                  {{0.06f, 0.02f}, {0.94f, 0.02f}},
                  {{0.5f, 0.5f}, {0.5f, 0.02f}}};
const Glyph kMen{{{0.2f, 0.98f}, {0.28f, 0.86f}},
                 {{0.12f, 0.8f}, {0.12f, 0}},
                 {{0.35f, 0.9f}, {0.88f, 0.9f}, {0.88f, 0.02f}, {0.76f, 0.08f}}};
const Glyph kChuang{{{0.2f, 0.98f}, {0.28f, 0.86f}},
                    {{0.12f, 0.8f}, {0.12f, 0}},
                    {{0.35f, 0.9f}, {0.88f, 0.9f}, {0.88f, 0.02f}, {0.76f, 0.08f}},
                    {{0.32f, 0.7f}, {0.64f, 0.7f}, {0.6f, 0.5f}},
                    {{0.4f, 0.7f}, {0.36f, 0.42f}, {0.72f, 0.42f}, {0.68f, 0.16f}, {0.6f, 0.2f}},
                    {{0.3f, 0.27f}, {0.56f, 0.27f}}};
const Glyph kWu{{{0.15f, 0.85f}, {0.85f, 0.85f}},
                {{0.05f, 0.55f}, {0.95f, 0.55f}},
                {{0.48f, 0.85f}, {0.45f, 0.5f}, {0.3f, 0.2f}, {0.08f, 0.02f}},
                {{0.58f, 0.55f}, {0.58f, 0.08f}, {0.7f, 0.02f}, {0.95f, 0.05f}, {0.95f, 0.18f}}};
const Glyph kJin{{{0.2f, 0.92f}, {0.78f, 0.92f}, {0.78f, 0.68f}, {0.2f, 0.68f}},
                 {{0.2f, 0.92f}, {0.2f, 0.6f}, {0.08f, 0.36f}},
                 {{0.45f, 0.68f}, {0.68f, 0.46f}, {0.92f, 0.36f}},
                 {{0.36f, 0.36f}, {0.52f, 0.26f}},
                 {{0.3f, 0.15f}, {0.52f, 0.02f}}};

// One stroke with round joints, as one shape of segments and joint discs, so
// nothing is lit twice where segments meet and sharp turns grow no spikes.
ArtShape RoundStroke(const Outline& points, float width, Color color, bool glow) {
  ArtShape s{Role::Own, color, glow, {}};
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const ArtShape segment = Line({points[i], points[i + 1]}, width, Role::Own);
    s.triangles.insert(s.triangles.end(), segment.triangles.begin(), segment.triangles.end());
  }
  for (Vector2 p : points) {
    const ArtShape joint = ArtShape::Circle(p, width / 2, Role::Own);
    s.triangles.insert(s.triangles.end(), joint.triangles.begin(), joint.triangles.end());
  }
  return s;
}

struct Lettering {
  float cell;    // glyph width, the height being 1
  float gap;     // between glyphs
  float stroke;  // line width
};
constexpr Lettering kCapitals{0.6f, 0.28f, 0.13f};
constexpr Lettering kHanzi{1, 0.22f, 0.1f};

// A word of neon glyphs centred in a frame of `frame` (true proportions), as
// large as fits, over a rule, then squeezed into the unit square.
std::vector<ArtShape> Title(const std::vector<Glyph>& glyphs, Lettering style, Vector2 frame, Color color) {
  const float count = static_cast<float>(glyphs.size());
  const float width = count * (style.cell + style.gap) - style.gap;
  const float scale = std::min(frame.x * 0.9f / width, frame.y * 0.62f);
  const Vector2 origin{-width * scale / 2, -scale / 2};
  std::vector<ArtShape> out;
  for (bool core : {false, true})
    for (size_t i = 0; i < glyphs.size(); ++i)
      for (const Outline& stroke : glyphs[i]) {
        const Vector2 at = origin + Vector2{static_cast<float>(i) * (style.cell + style.gap) * scale, 0};
        const Outline placed = Placed(stroke, at, scale);
        out.push_back(core ? RoundStroke(placed, style.stroke * scale, color, false)
                           : RoundStroke(placed, style.stroke * 2.6f * scale, WithAlpha(color, 0.16f), true));
      }
  out.push_back(Line({{-frame.x * 0.46f, -frame.y * 0.44f}, {frame.x * 0.46f, -frame.y * 0.44f}}, frame.y * 0.025f,
                     Role::Own, WithAlpha(color, 0.6f)));
  return Fitted(std::move(out), frame);
}

// --- Help pages ----------------------------------------------------------------

// Help pages are 900 × 1400; drawn in those proportions (0.9 × 1.4).
constexpr Vector2 kPage{0.9f, 1.4f};

std::vector<ArtShape> PageFrame() {
  const Vector2 half = kPage * 0.49f, radius{0.05f, 0.05f};
  return {ArtShape::Polygon(RoundedBox(half, radius), Role::Own, {0.12f, 0.12f, 0.15f, 0.92f}),
          Rim(half, radius, {0.008f, 0.008f}, kWhite),
          Rim(half - Vector2{0.02f, 0.02f}, radius, {0.003f, 0.003f}, WithAlpha(kWhite, 0.35f))};
}

// A phone seen from the front, `size` tall, centred at `at`.
std::vector<ArtShape> Phone(Vector2 at, float size) {
  const Vector2 half{size * 0.3f, size * 0.5f}, radius{size * 0.05f, size * 0.05f};
  ArtShape body = ArtShape::Polygon(RoundedBox(half, radius), Role::Own, {0.05f, 0.05f, 0.08f, 1});
  ArtShape rim = Rim(half, radius, {size * 0.012f, size * 0.012f}, kWhite);
  for (ArtShape* s : {&body, &rim})
    for (Vector2& p : s->triangles) p += at;
  return {std::move(body), std::move(rim)};
}

// The craft as a small lit arrowhead.
std::vector<ArtShape> Craft(Vector2 at, float size, float alpha = 1) {
  const Outline hull = Placed({{0, 0.5f}, {0.35f, -0.4f}, {0, -0.2f}, {-0.35f, -0.4f}}, at, size);
  const Color c = WithAlpha(kWhite, alpha);
  return {Glow(at, size * 0.8f, c, 0.2f), Body(hull, Role::Own, c, 0.3f), Edge(hull, size * 0.06f, Role::Own, c)};
}

// A fingertip: a disc with a halo of its press.
std::vector<ArtShape> Touch(Vector2 at, float size) {
  return {Glow(at, size, kWhite, 0.3f), Hoop(at, size * 0.6f, size * 0.1f, kWhite), Disc(at, size * 0.3f, kWhite, true)};
}

std::vector<ArtShape> Arrow(Vector2 from, Vector2 to, float width) {
  const Vector2 d = (to - from).normalized(), n{-d.y, d.x};
  return {Line({from, to - d * width * 3}, width, Role::Own, kWhite),
          Lit({to, to - d * width * 3 + n * width * 2, to - d * width * 3 - n * width * 2}, Role::Own, kWhite)};
}

// Page one: steering. A finger drags anywhere to fly the craft; the corner
// pads push it left or right.
std::vector<ArtShape> HelpSteering() {
  std::vector<ArtShape> out = PageFrame();
  Append(out, Phone({0, 0.05f}, 1.1f));
  // The craft follows the finger below it; faint copies show where it goes.
  Append(out, Craft({0, 0.02f}, 0.13f));
  for (float s : {-1.0f, 1.0f}) {
    Append(out, Craft({s * 0.18f, 0.02f}, 0.13f, 0.3f));
    Append(out, Arrow({s * 0.07f, -0.2f}, {s * 0.23f, -0.2f}, 0.018f));
  }
  Append(out, Touch({0, -0.2f}, 0.07f));
  for (float s : {-1.0f, 1.0f}) {
    const Vector2 pad{s * 0.22f, -0.43f};
    const Outline chevron{{pad.x - s * 0.03f, pad.y + 0.045f}, {pad.x + s * 0.02f, pad.y}, {pad.x - s * 0.03f, pad.y - 0.045f}};
    out.push_back(Line(chevron, 0.014f, Role::Own, WithAlpha(kWhite, 0.7f)));
  }
  // Shots leaving the craft.
  for (float x : {-0.04f, 0.0f, 0.04f})
    out.push_back(Line({{x, 0.13f - std::abs(x)}, {x, 0.21f - std::abs(x)}}, 0.012f, Role::Own, kWhite));
  return Fitted(std::move(out), kPage);
}

// Page two: the hangar. Weapons from the strip below drag onto the craft,
// and coins buy levels.
std::vector<ArtShape> HelpHangar() {
  std::vector<ArtShape> out = PageFrame();
  Append(out, Craft({0, 0.25f}, 0.3f));
  // Weapon slots round the craft, one filled.
  for (Vector2 slot : {Vector2{-0.26f, 0.22f}, Vector2{0.26f, 0.22f}, Vector2{0, 0.47f}}) {
    const Vector2 half{0.055f, 0.055f}, radius{0.015f, 0.015f};
    ArtShape rim = Rim(half, radius, {0.006f, 0.006f}, WithAlpha(kWhite, 0.8f));
    for (Vector2& p : rim.triangles) p += slot;
    out.push_back(std::move(rim));
  }
  out.push_back(Lit(RegularPolygon(4, 0.04f, 45, {0.26f, 0.22f}), Role::Own, kWhite));
  // The weapon strip at the bottom, and a weapon being dragged up from it.
  const Vector2 strip{0.36f, 0.08f};
  ArtShape stripRim = Rim(strip, {0.02f, 0.02f}, {0.006f, 0.006f}, WithAlpha(kWhite, 0.7f));
  for (Vector2& p : stripRim.triangles) p += Vector2{0, -0.42f};
  out.push_back(std::move(stripRim));
  for (float x : {-0.24f, -0.08f, 0.08f, 0.24f})
    out.push_back(Lit(RegularPolygon(4, 0.035f, 45, {x, -0.42f}), Role::Own, WithAlpha(kWhite, 0.8f)));
  Append(out, Arrow({-0.08f, -0.33f}, {-0.24f, 0.12f}, 0.018f));
  Append(out, Touch({-0.08f, -0.36f}, 0.06f));
  // A coin and a level-up arrow.
  out.push_back(Hoop({0.18f, -0.12f}, 0.05f, 0.014f, kWhite));
  out.push_back(Lit(RegularPolygon(4, 0.02f, 90, {0.18f, -0.12f}), Role::Own, kWhite));
  Append(out, Arrow({0.3f, -0.17f}, {0.3f, -0.05f}, 0.02f));
  return Fitted(std::move(out), kPage);
}

}  // namespace

void RegisterUiArt() {
  Add("panel", Panel());
  Add("tile_frame", Panel());
  Add("popup", Popup());
  Add("button", ButtonPill());
  Add("bottom_bar", BottomBar());
  Add("level_label_bg", LevelLabel());
  Add("bar_back", BarBack());
  Add("bar_fill", BarFill());
  Add("select_frame", SelectFrame());
  Add("adjust_frame", AdjustFrame());
  Add("pad_arrow", PadArrow());
  Add("score_icon", ScoreIcon());
  Add("ad_offer", AdOffer());

  struct Mode {
    const char* name;
    std::vector<ArtShape> (*sign)(Color);
    Color hue;
  };
  const Mode modes[] = {{"short_lazer", ShortLazerSign, kCyan},
                        {"rocket", RocketSign, {1, 0.55f, 0.2f, 1}},
                        {"swirling", SwirlSign, {0.4f, 1, 0.55f, 1}},
                        {"ray", RaySign, {1, 0.4f, 0.9f, 1}}};
  for (const Mode& m : modes) {
    Add(std::string("icon_") + m.name + "_white", ModeIcon(m.sign, m.hue, false));
    Add(std::string("icon_") + m.name + "_color", ModeIcon(m.sign, m.hue, true));
  }

  // The titles' frames match their images (200 × 50 and 700 × 220).
  constexpr Vector2 kLevelFrame{4, 1}, kResultFrame{3.2f, 1};
  Add("level_cns", Title({kGuan, kKa}, kHanzi, kLevelFrame, kCyan));
  Add("win_cns", Title({kSheng, kLi}, kHanzi, kResultFrame, kGold));
  Add("lose_cns", Title({kShi, kBai}, kHanzi, kResultFrame, kRed));
  Add("lose_endless_cns", Title({kJie, kShu}, kHanzi, kResultFrame, kViolet));
  Add("level_en", Title(Capitals("LEVEL"), kCapitals, kLevelFrame, kCyan));
  Add("win_en", Title(Capitals("YOU WIN"), kCapitals, kResultFrame, kGold));
  Add("lose_en", Title(Capitals("YOU LOSE"), kCapitals, kResultFrame, kRed));
  Add("lose_endless_en", Title(Capitals("GAME OVER"), kCapitals, kResultFrame, kViolet));
  // The start screen's title (900 × 300) and mode pictures (760 × 240).
  constexpr Vector2 kTitleFrame{3, 1}, kModeFrame{3.17f, 1};
  Add("title_cns", Title({kXing, kMen}, kHanzi, kTitleFrame, kCyan));
  Add("title_en", Title(Capitals("NOVA GATES"), kCapitals, kTitleFrame, kCyan));
  Add("mode_common_cns", Title({kChuang, kGuan}, kHanzi, kModeFrame, kGold));
  Add("mode_common_en", Title(Capitals("NORMAL"), kCapitals, kModeFrame, kGold));
  Add("mode_endless_cns", Title({kWu, kJin}, kHanzi, kModeFrame, kViolet));
  Add("mode_endless_en", Title(Capitals("ENDLESS"), kCapitals, kModeFrame, kViolet));
  // The help pages are pictures only, the same in both languages.
  for (const char* suffix : {"_cns", "_en"}) {
    Add(std::string("help1") + suffix, HelpSteering());
    Add(std::string("help2") + suffix, HelpHangar());
  }
}

}  // namespace ng::scenes::art
