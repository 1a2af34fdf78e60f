#include "platform/physics/fat_box_grid.h"

#include <algorithm>
#include <cmath>

namespace ng {
namespace {

// World units per cell side: about a moving shot's fat box across, so most
// boxes cover a handful of cells.
constexpr float kCell = 1.5f;
constexpr size_t kBuckets = 4096;  // a power of two

// Clamped, so that a box at an absurd position still makes a finite range.
int64_t CellOf(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<int64_t>(std::clamp(std::floor(v / kCell), -1.0e12f, 1.0e12f));
}

}  // namespace

FatBoxGrid::FatBoxGrid() : buckets_(kBuckets) {}

FatBoxGrid::Range FatBoxGrid::Cells(const b2AABB& box) {
  Range r{CellOf(box.lowerBound.x), CellOf(box.lowerBound.y), CellOf(box.upperBound.x), CellOf(box.upperBound.y),
          false};
  const double cells = static_cast<double>(r.x1 - r.x0 + 1) * static_cast<double>(r.y1 - r.y0 + 1);
  r.large = cells > static_cast<double>(kBuckets);
  return r;
}

size_t FatBoxGrid::Bucket(int64_t x, int64_t y) {
  const auto ux = static_cast<uint64_t>(x), uy = static_cast<uint64_t>(y);
  return static_cast<size_t>((ux * 73856093u) ^ (uy * 19349663u)) & (kBuckets - 1);
}

void FatBoxGrid::Insert(uint32_t slot, const b2AABB& box) {
  if (slot >= seen_.size()) seen_.resize(slot + 1, 0u);
  const Range r = Cells(box);
  if (r.large) {
    large_.push_back(slot);
    return;
  }
  for (int64_t y = r.y0; y <= r.y1; ++y)
    for (int64_t x = r.x0; x <= r.x1; ++x) buckets_[Bucket(x, y)].push_back(slot);
}

void FatBoxGrid::Remove(uint32_t slot, const b2AABB& box) {
  const auto take = [slot](std::vector<uint32_t>& slots) {
    const auto it = std::find(slots.begin(), slots.end(), slot);
    if (it == slots.end()) return;
    *it = slots.back();
    slots.pop_back();
  };
  const Range r = Cells(box);
  if (r.large) {
    take(large_);
    return;
  }
  // Two cells of one box may share a bucket: each took one entry.
  for (int64_t y = r.y0; y <= r.y1; ++y)
    for (int64_t x = r.x0; x <= r.x1; ++x) take(buckets_[Bucket(x, y)]);
}

}  // namespace ng
