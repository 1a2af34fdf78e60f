// Small vector maths with the conventions the game rules assume: degrees for
// Euler angles applied z, x, y; quaternions rotate vectors as q * v.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ng {

inline constexpr float kPi = 3.14159265358979323846f;
// These two convert at the border with the standard trigonometric functions, which work in
// radians.
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

// Plain value type, (0, 0) by default. Equality compares the floats exactly, with no allowance for
// rounding.
struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  // The caller must keep s away from 0; normalized() does so with its length test.
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root where lengths are only compared: test against 25 for a length of 5.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  Vector2 normalized() const {
    float m = magnitude();
    // A vector of length 1e-5 or less gives the zero vector, so callers cannot count on a result
    // of length 1.
    return m > 1e-5f ? *this / m : Vector2{};
  }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    // Values outside 0..1 stop at an end: t = 1.5 counts as 1.
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
  }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

// Converts to and from Vector2 without a cast, so both kinds mix freely in calls and expressions.
struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // Widening sets z to 0 and the conversion below drops z, so a Vector3 that passes through a
  // Vector2 comes back flat.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit as in the engine
  constexpr operator Vector2() const { return {x, y}; }   // NOLINT
  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  constexpr bool operator==(const Vector3&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const {
    float m = magnitude();
    // Same cut-off as in Vector2. Quaternion::AngleAxis gets its unit axis from here, so an axis
    // must be longer than this.
    return m > 1e-5f ? *this / m : Vector3{};
  }

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the operands sets the sign: right x up is forward, up x right is back. Parallel
  // vectors give zero.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Outside 0..1 this extrapolates: from 10 to 20, t = 1.5 gives 25.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
  }
  // Steps from `current` towards `target` by at most `maxDelta`, never overshooting.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    // Takes the last step exactly and keeps a zero distance out of the division below. A negative
    // maxDelta passes this test by and moves away from the target.
    if (dist <= maxDelta || dist < 1e-9f) return target;
    return current + d / dist * maxDelta;
  }
  // Spherical interpolation of directions and lengths; t is clamped to 0..1.
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// A rotation by some angle about a unit axis: x, y, z hold the axis times the sine of half the
// angle, w the cosine of half the angle. Inverse and the product with a vector are right only at
// unit length; long chains of products drift from it by rounding, which normalized() corrects.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quaternion identity() { return {}; }

  // The right-hand rotation acts first: (a * b) * v equals a * (b * v), and swapping a and b
  // generally gives another rotation.
  constexpr Quaternion operator*(const Quaternion& q) const {
    return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
            w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
  }
  constexpr Vector3 operator*(Vector3 v) const {
    // v' = v + 2w(u x v) + 2u x (u x v)
    Vector3 u{x, y, z};
    // Shared by both terms of the sum. For 90 degrees about z, u is (0, 0, 0.707) and w is 0.707:
    // v = (1, 0, 0) gives t = (0, 1.414, 0) and the result (0, 1, 0).
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  // Compares the four parts exactly, so q and -q differ here although they turn vectors alike;
  // Angle() gives 0 for such a pair.
  constexpr bool operator==(const Quaternion&) const = default;

  // Rotation of z degrees about z, then x about x, then y about y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  // Takes degrees in the layout that eulerAngles() returns.
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float deg, Vector3 axis);
  // Flipping the axis undoes the turn; this needs no division because unit length is assumed.
  static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  // For unit quaternions this is the cosine of half the angle between them, up to sign.
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle in degrees between two rotations.
  static float Angle(const Quaternion& a, const Quaternion& b);
  // Spherical interpolation the short way; t is clamped to 0..1.
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  // Turns by at most maxDeg degrees the short way and stops at `to` rather than passing it.
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDeg);
  // Rotation that turns `from` onto `to`.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Gives identity when the length is below 1e-9.
  Quaternion normalized() const;
  // Euler angles in degrees, each in [0, 360).
  Vector3 eulerAngles() const;
  // eulerAngles().z alone, for code that only turns in the plane.
  float eulerZ() const;
};

// Four float channels, opaque black by default. Nothing here clamps them, so sums and products can
// leave 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  // Alpha is scaled too: white() * 0.5f has alpha 0.5.
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  // Alpha is added as well, so two opaque colours sum to alpha 2.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // Color has no subtraction, so b - a is written as b + a * -1. Alpha is blended along with the
    // rest.
    return a + (b + a * -1.0f) * t;
  }
};

// Axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
  // Width and height are taken to be non-negative; with either at zero or below, Contains is false
  // for every point.
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  // The minimum edges belong to the rectangle and the maximum edges do not, so a point on the
  // border between two neighbours falls in one of them: 0..10 holds 0 but not 10.
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons, so rectangles that only touch, such as 0..10 and 10..20, do not overlap.
    return o.xMax() > x && o.x < xMax() && o.yMax() > y && o.y < yMax();
  }
  constexpr bool operator==(const Rect&) const = default;
};

namespace mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Landing on the target exactly keeps the value from swinging about it: from 0 to 10 by 3 goes
  // 3, 6, 9, 10.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
// Shortest signed difference from a to b in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: from 350 to
  // 10 gives -340, then 20; from 10 to 350 gives 340, then -20.
  float d = std::fmod(b - a, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}
// floor makes negative t wrap upwards, so Repeat(-1, 10) is 9. The clamp catches rounding at the
// ends; length must be above 0.
inline float Repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Rises from 0 to length and falls back, with a period of twice the length: PingPong(7, 5) is 5 -
// |7 - 5| = 3.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}
inline bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude but at least 8e-6, so values near zero
  // can still match. At 1000 it is 0.001, so 1000 and 1000.0005 count as equal.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}
}  // namespace mathf

}  // namespace ng
