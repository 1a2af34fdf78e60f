/*
 * Checks the easing curves against known values. Shared properties come first: exact ends,
 * midpoints and the mirror rule between In and Out. Back, elastic and bounce then get their own
 * tests, as they leave the 0 to 1 range or touch 1 before the end.
 */
#include "platform/time/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ng::test {
namespace {

// Written out by hand, so an ease added to the enum is covered by the end checks only once it is
// listed here.
const std::vector<Ease> kAll = {
    Ease::Linear,    Ease::InSine,    Ease::OutSine,     Ease::InOutSine,  Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,    Ease::InOutCubic, Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,  Ease::OutQuint,    Ease::InOutQuint, Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo, Ease::InCirc,    Ease::OutCirc,     Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack, Ease::OutBack,     Ease::InOutBack,  Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce};

TEST(EaseTest, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne) {
  for (Ease e : kAll) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_EQ(Evaluate(e, 0), 0.0f);
    EXPECT_EQ(Evaluate(e, 1), 1.0f);
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);  // clamped
    EXPECT_EQ(Evaluate(e, 2), 1.0f);
    // The formula itself meets the ends (not only the clamp).
    EXPECT_NEAR(Evaluate(e, 1e-6f), 0.0f, 2e-3f);
    EXPECT_NEAR(Evaluate(e, 1 - 1e-6f), 1.0f, 2e-3f);
  }
}

TEST(EaseTest, MidpointsOfEachFamily) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // Powers give 0.5^n, and InExpo gives 2^(10 * (0.5 - 1)) = 2^-5 = 0.03125. InBack is 0.25 *
  // (2.70158 * 0.5 - 1.70158) = -0.0876975, below zero because it first pulls back.
  const Case cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InSine, 1 - std::sqrt(0.5f)}, {Ease::OutSine, std::sqrt(0.5f)},
      {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},              {Ease::InCubic, 0.125f},
      {Ease::OutCubic, 0.875f},   {Ease::InQuart, 0.0625f},            {Ease::OutQuart, 0.9375f},
      {Ease::InQuint, 0.03125f},  {Ease::OutQuint, 0.96875f},          {Ease::InExpo, 0.03125f},
      {Ease::OutExpo, 0.96875f},  {Ease::InCirc, 1 - std::sqrt(0.75f)}, {Ease::OutCirc, std::sqrt(0.75f)},
      {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},        {Ease::InBounce, 0.234375f},
      {Ease::OutBounce, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
  }
  // An InOut curve joins two half-size curves at the middle, so these meet at 0.5 whatever the
  // family.
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                 Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic, Ease::InOutBack, Ease::InOutBounce}) {
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f);
  }
}

// Out(t) = 1 - In(1 - t). For Quad at t = 0.3, In(0.7) = 0.49 and Out(0.3) = 0.51. Elastic is not
// among the pairs: in the formulas of its own test below, both sines are shifted by the same -s,
// which breaks the mirror.
TEST(EaseTest, OutIsTheMirrorOfIn) {
  const Ease pairs[][2] = {{Ease::InSine, Ease::OutSine},   {Ease::InQuad, Ease::OutQuad},
                           {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
                           {Ease::InQuint, Ease::OutQuint}, {Ease::InExpo, Ease::OutExpo},
                           {Ease::InCirc, Ease::OutCirc},   {Ease::InBack, Ease::OutBack},
                           {Ease::InBounce, Ease::OutBounce}};
  for (const auto& p : pairs)
    for (float t : {0.1f, 0.3f, 0.7f, 0.9f}) EXPECT_NEAR(Evaluate(p[1], t), 1 - Evaluate(p[0], 1 - t), 1e-5f);
}

TEST(EaseTest, BackOvershootsWithTheLibraryConstants) {
  // InOutBack uses 1.70158 * 1.525: below 0 early, above 1 late.
  const double s = 1.70158 * 1.525;
  // The first half runs on doubled time, u = 2t, and its result is halved; at t = 0.25 that gives
  // about -0.0997.
  const double u = 0.5;  // t = 0.25
  EXPECT_NEAR(Evaluate(Ease::InOutBack, 0.25f), 0.5 * (u * u * ((s + 1) * u - s)), 1e-5);
  EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
  EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

TEST(EaseTest, ElasticUsesAmplitude170158AndPeriod03) {
  const double a = 1.70158, p = 0.3, pi = 3.14159265358979;
  // This phase shift makes the curve start at zero: at t = 0 the sine is -1 / a, so a * (-1 / a) +
  // 1 = 0.
  const double s = p / (2 * pi) * std::asin(1 / a);
  for (double t : {0.2, 0.5, 0.8}) {
    double out = a * std::pow(2.0, -10 * t) * std::sin((t - s) * 2 * pi / p) + 1;
    double in = -(a * std::pow(2.0, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * pi / p));
    EXPECT_NEAR(Evaluate(Ease::OutElastic, static_cast<float>(t)), out, 1e-4);
    EXPECT_NEAR(Evaluate(Ease::InElastic, static_cast<float>(t)), in, 1e-4);
  }
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);  // overshoots early
}

// The curve is a chain of parabolas that meet at 1, at t = 1, 2 and 2.5 over 2.75. The second one
// is lowest halfway between its ends, at 1.5 / 2.75.
TEST(EaseTest, BounceTouchesOneAtTheBounces) {
  for (float t : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) EXPECT_NEAR(Evaluate(Ease::OutBounce, t), 1.0f, 1e-5f);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5f);  // bottom of the first bounce
}

}  // namespace
}  // namespace ng::test
