// The colliders' fat boxes hashed by grid cell, so that finding the boxes
// near one costs the same however many colliders the world holds (a tree
// query grows with its depth). Cells hash into a fixed number of buckets;
// a box far away that shares a bucket is only an extra candidate, which the
// caller's overlap test throws out. A box over more cells than there are
// buckets is kept on a list every query visits, and such a query walks the
// buckets instead of its cells.
#pragma once

#include <box2d/b2_collision.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace ng {

class FatBoxGrid {
 public:
  FatBoxGrid();

  // Files `slot` under every cell `box` covers.
  void Insert(uint32_t slot, const b2AABB& box);
  // Takes `slot` out of the cells of `box`, the box it was inserted with.
  void Remove(uint32_t slot, const b2AABB& box);

  // Calls visit(slot) once for every slot filed under a cell `box` covers
  // (a superset of the boxes overlapping it).
  template <class Visit>
  void Query(const b2AABB& box, Visit&& visit) {
    if (++stamp_ == 0) {
      std::fill(seen_.begin(), seen_.end(), 0u);
      stamp_ = 1;
    }
    const auto once = [&](const std::vector<uint32_t>& slots) {
      for (uint32_t slot : slots) {
        if (seen_[slot] == stamp_) continue;
        seen_[slot] = stamp_;
        visit(slot);
      }
    };
    once(large_);
    const Range r = Cells(box);
    if (r.large) {
      for (const std::vector<uint32_t>& bucket : buckets_) once(bucket);
      return;
    }
    for (int64_t y = r.y0; y <= r.y1; ++y)
      for (int64_t x = r.x0; x <= r.x1; ++x) once(buckets_[Bucket(x, y)]);
  }

 private:
  struct Range {
    int64_t x0, y0, x1, y1;
    bool large;  // more cells than buckets
  };
  static Range Cells(const b2AABB& box);
  static size_t Bucket(int64_t x, int64_t y);

  std::vector<std::vector<uint32_t>> buckets_;
  std::vector<uint32_t> large_;  // slots of boxes over more cells than buckets
  std::vector<uint32_t> seen_;  // by slot: the stamp of the last query that visited it
  uint32_t stamp_ = 0;
};

}  // namespace ng
