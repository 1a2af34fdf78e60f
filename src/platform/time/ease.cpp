/*
 * Maps progress through an easing curve. Evaluate settles both ends first, so the formulas see
 * only values between 0 and 1. Several in-out cases double t to u, play the In shape at half
 * height while u is below 1, then shift u for the Out half; the halves meet at 0.5.
 */
#include "platform/time/ease.h"

#include <cmath>

#include "platform/core/math.h"

namespace ng {
namespace {

constexpr float kBack = 1.70158f;
// Larger than kBack because InOutBack halves the height: InBack dips to about -0.1, and this value
// dips to about -0.2, which halved is -0.1 again.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticAmplitude = 1.70158f;
constexpr float kElasticPeriod = 0.3f;
constexpr float kTwoPi = 2 * kPi;

// Four parabolas of equal curvature. As n is d squared, each piece reaches 1 at its borders: at t
// = 1/d the first gives 1, and the second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InBounce(float t) { return 1 - OutBounce(1 - t); }

// Phase shift of the elastic curves for amplitude a >= 1 and period p.
float ElasticShift(float p) { return p / kTwoPi * std::asin(1 / kElasticAmplitude); }

}  // namespace

float Evaluate(Ease ease, float t) {
  // The ends are constants because not every formula hits them: InExpo at 0 would give 2^-10,
  // about 0.001.
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;

    case Ease::InSine: return 1 - std::cos(t * (kPi / 2));
    case Ease::OutSine: return std::sin(t * (kPi / 2));
    case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1);

    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return -t * (t - 2);
    // For t = 0.75, u becomes 1.5 and then 0.5, which gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
    case Ease::InOutQuad: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u;
      u -= 1;
      return -0.5f * (u * (u - 2) - 1);
    }

    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return u * u * u + 1;
    }
    case Ease::InOutCubic: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u;
      u -= 2;
      return 0.5f * (u * u * u + 2);
    }

    case Ease::InQuart: return t * t * t * t;
    // An even power is positive for u in -1..0, so it is taken from 1; the odd powers of Cubic and
    // Quint are negative there and are added.
    case Ease::OutQuart: {
      float u = t - 1;
      return -(u * u * u * u - 1);
    }
    case Ease::InOutQuart: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u * u;
      u -= 2;
      return -0.5f * (u * u * u * u - 2);
    }

    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: {
      float u = t - 1;
      return u * u * u * u * u + 1;
    }
    case Ease::InOutQuint: {
      float u = t * 2;
      if (u < 1) return 0.5f * u * u * u * u * u;
      u -= 2;
      return 0.5f * (u * u * u * u * u + 2);
    }

    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo: {
      float u = t * 2;
      if (u < 1) return 0.5f * std::pow(2.0f, 10 * (u - 1));
      return 0.5f * (2 - std::pow(2.0f, -10 * (u - 1)));
    }

    case Ease::InCirc: return -(std::sqrt(1 - t * t) - 1);
    case Ease::OutCirc: {
      float u = t - 1;
      return std::sqrt(1 - u * u);
    }
    case Ease::InOutCirc: {
      float u = t * 2;
      if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
      u -= 2;
      return 0.5f * (std::sqrt(1 - u * u) + 1);
    }

    // The shift s, about 0.03, makes amplitude times sine equal -1 at u = 0, so the curve runs
    // into 1 without a jump.
    case Ease::InElastic: {
      const float p = kElasticPeriod, s = ElasticShift(p);
      float u = t - 1;
      return -(kElasticAmplitude * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
    }
    case Ease::OutElastic: {
      const float p = kElasticPeriod, s = ElasticShift(p);
      return kElasticAmplitude * std::pow(2.0f, -10 * t) * std::sin((t - s) * kTwoPi / p) + 1;
    }
    // Here u runs from -1 to 1, and both branches give 0.5 at u = 0. The shift depends on the
    // period, so it is computed anew for the longer one.
    case Ease::InOutElastic: {
      const float p = kElasticPeriod * 1.5f, s = ElasticShift(p);
      float u = t * 2 - 1;
      if (u < 0) return -0.5f * (kElasticAmplitude * std::pow(2.0f, 10 * u) * std::sin((u - s) * kTwoPi / p));
      return kElasticAmplitude * std::pow(2.0f, -10 * u) * std::sin((u - s) * kTwoPi / p) * 0.5f + 1;
    }

    case Ease::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::InOutBack: {
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((kBackInOut + 1) * u - kBackInOut));
      u -= 2;
      return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }

    case Ease::InBounce: return InBounce(t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half plays a whole bounce at double speed and half height: t = 0.25 gives InBounce(0.5)
    // * 0.5, about 0.117.
    case Ease::InOutBounce:
      if (t < 0.5f) return InBounce(t * 2) * 0.5f;
      return OutBounce(t * 2 - 1) * 0.5f + 0.5f;
  }
  // Reached only by a value that is no enumerator, such as a cast integer; it then acts as Linear.
  return t;
}

}  // namespace ng
