// One bit per object an owner keeps in a list, set while the object is
// active in the hierarchy (see SceneObject::WatchActivity). An owner with a
// long list of mostly idle objects walks the set bits instead of every entry.
#pragma once

#include <cstdint>
#include <vector>

namespace ng {

class ActivityFlags {
 public:
  void Set(uint32_t index, bool active) {
    const size_t word = index / 64;
    if (word >= words_.size()) {
      if (!active) return;
      words_.resize(word + 1, 0);
    }
    const uint64_t bit = uint64_t{1} << (index % 64);
    words_[word] = active ? words_[word] | bit : words_[word] & ~bit;
  }
  bool IsSet(uint32_t index) const {
    const size_t word = index / 64;
    return word < words_.size() && (words_[word] >> (index % 64) & 1);
  }
  // Calls fn(index) for every set bit, in rising order. fn must not change the flags.
  template <class F> void ForEachSet(F&& fn) const {
    for (size_t w = 0; w < words_.size(); ++w)
      for (uint64_t bits = words_[w]; bits; bits &= bits - 1)
        fn(static_cast<uint32_t>(w * 64 + static_cast<size_t>(__builtin_ctzll(bits))));
  }

 private:
  std::vector<uint64_t> words_;
};

}  // namespace ng
