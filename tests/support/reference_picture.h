// Comparing a drawn picture with its committed reference in tests/reference/,
// with slack for text and glow edges. NOVAGATES_UPDATE_REFERENCES=1 writes
// what is drawn now in the reference's place (look at it before committing).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend/sdl/png_writer.h"

namespace ng::test {

// Pixels whose channels all lie within kChannelSlack of the reference match;
// at most kStrayShare of them may differ.
constexpr int kChannelSlack = 24;
constexpr double kStrayShare = 0.005;

// The share of pixels of `a` that differ from `b` by more than the slack.
inline double ShareOfDifferentPixels(const RgbaImage& a, const RgbaImage& b) {
  size_t differing = 0;
  for (size_t i = 0; i < a.pixels.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      if (std::abs(int{a.pixels[i + c]} - int{b.pixels[i + c]}) > kChannelSlack) {
        ++differing;
        break;
      }
  return static_cast<double>(differing) / static_cast<double>(a.pixels.size() / 4);
}

// Checks the PNG at `drawn` against tests/reference/`reference`, or replaces
// the reference in update mode. On a mismatch the drawn picture is kept in
// the test temp folder and the failure names it.
inline void ExpectLikeTheReference(const std::string& drawn, const std::string& reference) {
  const std::string committed = std::string(NOVAGATES_SOURCE_DIR) + "/tests/reference/" + reference;
  if (std::getenv("NOVAGATES_UPDATE_REFERENCES") != nullptr) {
    std::filesystem::copy_file(drawn, committed, std::filesystem::copy_options::overwrite_existing);
    return;
  }
  const RgbaImage now = ReadPng(drawn);
  const RgbaImage expected = ReadPng(committed);
  ASSERT_EQ(now.width, expected.width);
  ASSERT_EQ(now.height, expected.height);
  const double stray = ShareOfDifferentPixels(now, expected);
  if (stray > kStrayShare) {
    const std::string kept = ::testing::TempDir() + reference;
    std::filesystem::copy_file(drawn, kept, std::filesystem::copy_options::overwrite_existing);
    ADD_FAILURE() << stray * 100 << "% of the pixels differ from " << committed << "; drawn now: " << kept;
  }
}

}  // namespace ng::test
