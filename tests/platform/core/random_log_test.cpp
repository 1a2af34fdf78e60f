/*
 * Checks the limits and repeatability of the random source, and that a log capture receives lines
 * only while the log is on. Generator and switch are static state, so the tests seed the one and
 * restore the other themselves.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace ng {
namespace {

TEST(RandomTest, IntegerUpperBoundIsExcludedFloatsStayInTheClosedRange) {
  Random::InitState(3);
  std::set<int> ints;
  // With this many draws a missing 2, 3 or 4 is practically impossible by chance, so the set
  // comparison tests both ends of the range.
  for (int i = 0; i < 200000; ++i) {
    ints.insert(Random::Range(2, 5));
    float f = Random::value();
    ASSERT_GE(f, 0.0f);
    ASSERT_LE(f, 1.0f);
  }
  EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(Random::Range(4, 4), 4);  // empty range
  float r = Random::Range(-1.5f, 1.5f);
  EXPECT_GE(r, -1.5f);
  EXPECT_LE(r, 1.5f);
}

TEST(RandomTest, SameSeedSameSequence) {
  auto draw = [] {
    std::vector<float> v;
    // Each entry joins a float and an integer draw, so the seed has to fix both kinds.
    for (int i = 0; i < 8; ++i) v.push_back(Random::Range(0.0f, 10.0f) + static_cast<float>(Random::Range(0, 100)));
    return v;
  };
  Random::InitState(42);
  auto a = draw();
  Random::InitState(42);
  EXPECT_EQ(a, draw());
  Random::InitState(43);
  EXPECT_NE(a, draw());
}

TEST(LogTest, CaptureSeesLinesAndTheSwitchSilencesThem) {
  LogCapture capture;
  Log::Warning("coins low");
  Log::SetEnabled(false);
  Log::Error("hidden");
  Log::SetEnabled(true);
  Log::Info("shown");
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
  EXPECT_TRUE(capture.Contains("shown"));
  EXPECT_FALSE(capture.Contains("hidden"));
}

}  // namespace
}  // namespace ng
