// CPU time of simulated frames, measured around App::Step with the steady
// clock (the app layer is the only place that reads a wall clock).
#pragma once

#include <vector>

namespace ng::app {

class FrameStats {
 public:
  // Records one frame of `milliseconds` CPU time.
  void Add(double milliseconds) { samples_.push_back(milliseconds); }
  int count() const { return static_cast<int>(samples_.size()); }
  // Milliseconds; 0 without samples.
  double Mean() const;
  // The smallest sample that at least 99 % of the samples do not exceed.
  double Percentile99() const;
  double Max() const;

 private:
  std::vector<double> samples_;
};

}  // namespace ng::app
