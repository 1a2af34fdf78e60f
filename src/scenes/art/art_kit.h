// Shared pieces of the game's vector art: outline builders and the few
// looks every entry is made of (a dark body, a glowing edge, a soft halo),
// so every subject keeps the same neon-on-black style. Points are in the
// entry's local units, y up.
#pragma once

#include <string>
#include <vector>

#include "platform/render/vector_art.h"

namespace ng::scenes::art {

using Role = ArtColorRole;
using Outline = std::vector<Vector2>;

// `c` with its red, green and blue scaled by `k` (alpha kept).
constexpr Color Dim(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
// `c` with alpha `a`.
constexpr Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// `n` corners on a circle of `radius`, the first at `startDeg` (90: straight up), anticlockwise.
Outline RegularPolygon(int n, float radius, float startDeg = 90, Vector2 center = {});
// A star of `points` tips as a fan from its centre (Polygon draws it whole).
Outline Star(int points, float outer, float inner, float startDeg = 90, Vector2 center = {});
// A left-right symmetric outline from the right half given top to bottom
// (x >= 0): the right side down, then the mirrored left side back up.
Outline Mirrored(const Outline& rightHalf);
// An open spiral of `turns` turns from radius `inner` out to `outer`, anticlockwise from +x.
Outline Spiral(float turns, float inner, float outer, int steps = 24);
// The outline moved by `by` and scaled by `scale` about the origin first.
Outline Placed(Outline points, Vector2 by, float scale = 1);

// A filled, unlit body: `role`'s colour darkened to `shade`.
ArtShape Body(Outline outline, Role role, Color color, float shade = 0.3f);
// A glowing edge round a closed outline.
ArtShape Edge(Outline outline, float width, Role role, Color color = Color::white());
// A glowing line.
ArtShape Line(Outline points, float width, Role role, Color color = Color::white());
// A glowing filled shape.
ArtShape Lit(Outline outline, Role role, Color color = Color::white());
// A glowing disc.
ArtShape Dot(Vector2 center, float radius, Role role, Color color = Color::white());
// Faint additive light round a shape, brighter towards its centre
// (`strength` there, half of it in the outer ring).
ArtShape Halo(Vector2 center, float radius, Role role, Color color = Color::white(), float strength = 0.2f);

// The shapes scaled by `k` about the origin (stroke widths with them).
std::vector<ArtShape> Scaled(std::vector<ArtShape> shapes, float k);

// Adds the entry `name`.
void Add(std::string name, std::vector<ArtShape> shapes);

// The catalogue's subjects; RegisterGameArt calls them all.
void RegisterCraftArt();
void RegisterEnemyArt();
void RegisterWeaponArt();
void RegisterProjectileArt();
void RegisterPickupArt();
void RegisterBackdropArt();
void RegisterEffectArt();
void RegisterUiArt();
void RegisterHangarArt();
void RegisterHealthArt();
void RegisterAdvertArt();

}  // namespace ng::scenes::art
