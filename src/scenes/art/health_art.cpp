// The craft's health on the HUD: three hearts side by side, as many lit as
// hits remain, the lost ones a faint outline.
#include <cmath>
#include <string>

#include "scenes/art/art_kit.h"

namespace ng::scenes::art {
namespace {

constexpr Color kHeart{1, 0.3f, 0.45f, 1};
constexpr int kHearts = 3;

// The heart curve round `center`, `size` from its middle to its tip.
Outline HeartCurve(Vector2 center, float size) {
  Outline out;
  constexpr int kSteps = 36;
  for (int i = 0; i < kSteps; ++i) {
    const float t = 2 * kPi * static_cast<float>(i) / kSteps;
    const float x = 16 * std::pow(std::sin(t), 3.0f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    out.push_back(center + Vector2{x, y + 4} * (size / 17));
  }
  return out;
}

std::vector<ArtShape> Hearts(int left) {
  std::vector<ArtShape> out;
  for (int i = 0; i < kHearts; ++i) {
    const Vector2 c{static_cast<float>(i - 1), 0};
    Outline curve = HeartCurve(c, 0.42f);
    if (i < left) {
      out.push_back(Halo(c, 0.5f, Role::Own, kHeart, 0.25f));
      // Filled as a fan from inside: the notch at the top is not convex.
      Outline fan{c};
      fan.insert(fan.end(), curve.begin(), curve.end());
      fan.push_back(curve.front());
      out.push_back(Lit(std::move(fan), Role::Own, kHeart));
    } else {
      out.push_back(Edge(std::move(curve), 0.06f, Role::Own, WithAlpha(kHeart, 0.45f)));
    }
  }
  // Drawn three wide and one high, then squeezed into the unit square.
  for (ArtShape& shape : out)
    for (Vector2& p : shape.triangles) p = {p.x / kHearts, p.y};
  return out;
}

}  // namespace

void RegisterHealthArt() {
  for (int left = 0; left <= kHearts; ++left) Add("health_" + std::to_string(left), Hearts(left));
}

}  // namespace ng::scenes::art
