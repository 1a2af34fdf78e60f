// The shape an Image covers inside its rect, in rect fractions (0..1, y up):
// the whole rect, or for Filled images the part fillAmount leaves showing.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace ng {

class Image;

// A counter-clockwise polygon that fans out from its first point without
// overlap; empty when nothing shows. Radial fills sweep from their origin
// (fillOrigin as Image documents it; for Radial90 the corner 0..3 = bottom
// left, top left, top right, bottom right) around the rect's centre, edge
// midpoint or corner; clockwise fills start at the far end of the range.
std::vector<Vector2> ImageFillPolygon(const Image& image);

// The fan of `polygon` (as ImageFillPolygon makes it) as a triangle list,
// three points per triangle.
std::vector<Vector2> FanTriangles(const std::vector<Vector2>& polygon);

// The parts of `triangles` (a triangle list) inside `polygon`, as a
// triangle list: sprite art cut to the rect and to the fill.
std::vector<Vector2> ClipTriangles(const std::vector<Vector2>& triangles, const std::vector<Vector2>& polygon);

}  // namespace ng
