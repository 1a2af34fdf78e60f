// Bit sets over the indices of a list an owner keeps (see
// SceneObject::WatchActivity). An owner with a long list of mostly idle
// objects walks the set bits instead of every entry.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace ng {

// A growable set of small indices, one bit each.
class IndexBits {
 public:
  void Set(uint32_t index, bool on) {
    const size_t word = index / 64;
    if (word >= words_.size()) {
      if (!on) return;
      words_.resize(word + 1, 0);
    }
    const uint64_t bit = uint64_t{1} << (index % 64);
    words_[word] = on ? words_[word] | bit : words_[word] & ~bit;
  }
  bool IsSet(uint32_t index) const {
    const size_t word = index / 64;
    return word < words_.size() && (words_[word] >> (index % 64) & 1);
  }
  // Calls fn(index) for every set bit, in rising order. fn must not change the bits.
  template <class F> void ForEachSet(F&& fn) const {
    for (size_t w = 0; w < words_.size(); ++w)
      for (uint64_t bits = words_[w]; bits; bits &= bits - 1) fn(IndexOf(w, bits));
  }
  // The lowest index set here and clear in `excluded` that accept(index)
  // takes. accept may clear bits of this set (an index it turns down).
  template <class F> std::optional<uint32_t> FirstSetOutside(const IndexBits& excluded, F&& accept) const {
    const std::vector<uint64_t>& out = excluded.words_;
    for (size_t w = 0; w < words_.size(); ++w)
      for (uint64_t bits = words_[w] & ~(w < out.size() ? out[w] : 0); bits; bits &= bits - 1)
        if (const uint32_t i = IndexOf(w, bits); accept(i)) return i;
    return std::nullopt;
  }

 private:
  static uint32_t IndexOf(size_t word, uint64_t bits) {
    return static_cast<uint32_t>(word * 64 + static_cast<size_t>(__builtin_ctzll(bits)));
  }

  std::vector<uint64_t> words_;
};

// Kept by SceneObject::WatchActivity: bit i is set while entry i is active
// in the hierarchy, and a rename of entry i is held until its owner takes it.
class ActivityFlags : public IndexBits {
 public:
  void MarkRenamed(uint32_t index) {
    renamed_.Set(index, true);
    anyRenamed_ = true;
  }
  // Calls fn(index) once for each entry renamed since the last call, in
  // rising order, and forgets them.
  template <class F> void TakeRenamed(F&& fn) {
    if (!anyRenamed_) return;
    const IndexBits taken = std::exchange(renamed_, {});
    anyRenamed_ = false;
    taken.ForEachSet(fn);
  }

 private:
  IndexBits renamed_;
  bool anyRenamed_ = false;
};

}  // namespace ng
