/*
 * Builds, blends and takes apart rotations held as quaternions. Arguments of acos and asin are
 * kept within -1 to 1, since rounding can push a dot product just past the end and give NaN.
 * Nearly parallel, opposite and very short inputs have branches of their own, because the general
 * formulas would divide by almost zero there.
 */
#include "platform/core/math.h"

namespace ng {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float la = a.magnitude(), lb = b.magnitude();
  // A vector this short has no usable direction, so the blend is a straight line.
  if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  float dot = std::clamp(Dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot);
  // Length is blended apart from direction: lengths 2 and 4 at t = 0.5 give 3.
  float len = la + (lb - la) * t;
  // At so small an angle the cross product is too short for normalized(), which would return a
  // zero axis.
  if (theta < 1e-5f) return LerpUnclamped(na, nb, t).normalized() * len;
  Vector3 axisDir;
  if (kPi - theta < 1e-5f) {
    // Opposite directions: pick any perpendicular to turn through.
    Vector3 perp = Cross(na, std::fabs(na.x) < 0.9f ? Vector3::right() : Vector3::up()).normalized();
    axisDir = perp;
  } else {
    axisDir = Cross(na, nb).normalized();
  }
  return Quaternion::AngleAxis(theta * t * kRad2Deg, axisDir) * na * len;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  float hx = xDeg * kDeg2Rad * 0.5f, hy = yDeg * kDeg2Rad * 0.5f, hz = zDeg * kDeg2Rad * 0.5f;
  Quaternion qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quaternion qy{0, std::sin(hy), 0, std::cos(hy)};
  Quaternion qz{0, 0, std::sin(hz), std::cos(hz)};
  // The rightmost factor turns a vector first. eulerAngles() undoes exactly this product, so the
  // two must change together.
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  float h = deg * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-9f) return identity();
  return {x / m, y / m, z / m, w / m};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  // Angles under about 0.16 degrees come out as 0.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  Quaternion b = bIn;
  float d = Dot(a, b);
  if (d < 0) {
    // Negating all four parts keeps the rotation but makes the blend take the shorter arc.
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Here sin(theta), the divisor below, nears zero, and over so short an arc a normalised straight
  // blend is close enough.
  if (d > 0.9995f) {
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
  }
  float theta = std::acos(d);
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg) {
  float angle = Angle(from, to);
  if (angle < 1e-6f) return to;
  // With 90 degrees between the two and maxDeg 30, t is 1/3. A negative maxDeg is clamped to t = 0
  // by Slerp.
  return Slerp(from, to, std::min(1.0f, maxDeg / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return identity();
  // Opposite vectors fix no single axis, and the sum used below would vanish, so this makes a half
  // turn about some perpendicular.
  if (d <= -1.0f + 1e-6f) {
    // Crossing with a nearly parallel axis would give almost nothing, hence up when a lies mostly
    // along x.
    Vector3 perp = Vector3::Cross(a, std::fabs(a.x) < 0.9f ? Vector3::right() : Vector3::up());
    return AngleAxis(180.0f, perp);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The parts are sin and 1 + cos of the full angle; normalising turns them into sin and cos of
  // the half angle, without trigonometry.
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.normalized();
}

namespace {

// Radians to degrees in [0, 360), with a hair below 360 taken as 0.
float WrapDegrees(float rad) {
  float d = rad * kRad2Deg;
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative angle would otherwise come out as almost a full turn, or as 360 itself after
  // rounding.
  if (d >= 360.0f - 1e-4f) d = 0;
  return d;
}

// sin of the x angle of a normalised q (of q = qy * qx * qz), clamped.
float SinX(const Quaternion& q) { return std::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f); }

// At gimbal lock z is folded into y.
bool GimbalLocked(float sinX) { return std::fabs(sinX) > 0.99999f; }

}  // namespace

Vector3 Quaternion::eulerAngles() const {
  // Inverse of Euler(): q = qy * qx * qz.
  Quaternion q = normalized();
  const float sinX = SinX(q);
  float ex, ey, ez;
  // With x at 90 degrees, y and z turn about the same axis and only their difference survives: y =
  // 50, z = 20 reads back as y = 30, z = 0. At -90 it is their sum, 70.
  if (GimbalLocked(sinX)) {
    ex = std::copysign(kPi / 2, sinX);
    ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

float Quaternion::eulerZ() const {
  Quaternion q = normalized();
  // Agrees with eulerAngles(), which reports z as 0 at gimbal lock.
  if (GimbalLocked(SinX(q))) return 0;
  return WrapDegrees(std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)));
}

}  // namespace ng
