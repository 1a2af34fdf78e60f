/*
 * Computes the mean, 99th percentile and maximum of the recorded frame times, each giving 0 when
 * nothing was recorded.
 */
#include "app/autoplay/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ng::app {

double FrameStats::Mean() const {
  if (samples_.empty()) return 0;
  return std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
}

double FrameStats::Percentile99() const {
  if (samples_.empty()) return 0;
  std::vector<double> sorted = samples_;
  // Nearest rank: the ceil(0.99 n)-th smallest sample.
  const size_t rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
  // With 250 samples the rank is ceil(247.5) = 248, so index 247.
  const size_t index = std::max<size_t>(rank, 1) - 1;
  // Partial sorting reorders its input, hence the copy.
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(index), sorted.end());
  return sorted[index];
}

double FrameStats::Max() const { return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end()); }

}  // namespace ng::app
