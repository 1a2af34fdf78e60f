// A uniform Catmull-Rom spline through way points P1..Pn, with phantom end
// points C0 = P1 + (P1 - P2) and Cn+1 = Pn + (Pn - Pn-1). When the first and
// last way points are equal the path is closed: C0 = Pn-1 and Cn+1 = P2, so the
// curve passes the start point without a kink. Every segment takes the same
// share 1 / (n - 1) of the parameter, whatever its length.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace ng {

class CatmullRom {
 public:
  CatmullRom() = default;
  // Builds the control points once; a path needs at least two way points.
  explicit CatmullRom(const std::vector<Vector3>& wayPoints);

  // Point for t (0: first way point, 1: last). Outside 0..1 the end segments
  // are extrapolated. With a single way point that point, with none the origin.
  Vector3 PointAt(float t) const;

  bool closed() const { return closed_; }
  // C0 .. Cn+1.
  const std::vector<Vector3>& controlPoints() const { return control_; }

 private:
  std::vector<Vector3> control_;
  bool closed_ = false;
};

}  // namespace ng
