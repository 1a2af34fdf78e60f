/*
 * Pads the way points with one extra point at each end, then blends four neighbouring control
 * points to find a position.
 */
#include "levels/catmull_rom.h"

#include <algorithm>
#include <cmath>

namespace ng {

CatmullRom::CatmullRom(const std::vector<Vector3>& wayPoints) {
  const size_t n = wayPoints.size();
  if (n < 2) {
    control_ = wayPoints;
    return;
  }
  closed_ = wayPoints.front() == wayPoints.back();
  control_.reserve(n + 2);
  control_.push_back(closed_ ? wayPoints[n - 2] : wayPoints[0] + (wayPoints[0] - wayPoints[1]));
  control_.insert(control_.end(), wayPoints.begin(), wayPoints.end());
  control_.push_back(closed_ ? wayPoints[1] : wayPoints[n - 1] + (wayPoints[n - 1] - wayPoints[n - 2]));
}

Vector3 CatmullRom::PointAt(float t) const {
  if (control_.size() < 2) return control_.empty() ? Vector3{} : control_.front();
  // Two of the control points are phantoms, so 5 way points give 7 entries and 4 segments.
  const int m = static_cast<int>(control_.size()) - 3;
  // Parameters outside 0..1 stay on the end segments, so they extrapolate.
  const int k = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(m))), 0, m - 1);
  // With 4 segments, t = 0.6 gives 2.4, so k = 2 and u = 0.4. At t = 1, k is held at 3 and u
  // becomes 1, the last way point.
  const float u = t * static_cast<float>(m) - static_cast<float>(k);
  const Vector3 a = control_[k], b = control_[k + 1], c = control_[k + 2], d = control_[k + 3];
  return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * (u * u * u) + (2.0f * a - 5.0f * b + 4.0f * c - d) * (u * u) +
                 (-a + c) * u + 2.0f * b);
}

}  // namespace ng
