// dynamic_cast for components, remembered per component type: a frame asks
// GetComponent thousands of times, and a failing dynamic_cast walks the whole
// class tree of the component it rejects. Where the T part of a component
// lies is fixed by the component's own type, so one cast per type will do.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/core/component.h"

namespace ng {

// `c` as a T, exactly as dynamic_cast<T*>(c) would give it.
template <class T> T* ComponentCast(Component* c) {
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;  // kNotA: c is no T
  };
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  // Per thread and per T; a T meets a few dozen types. Two-way sets under a
  // multiplicative hash, so that types whose type_info happen to lie a
  // table's width apart in the binary do not keep evicting each other.
  static constexpr unsigned kSetBits = 5;
  thread_local std::array<std::array<Slot, 2>, size_t{1} << kSetBits> sets;
  if (!c) return nullptr;
  const std::type_info* type = &typeid(*c);
  const auto hash = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
  std::array<Slot, 2>& set = sets[hash >> (64 - kSetBits)];
  Slot* slot = set[0].type == type ? &set[0] : set[1].type == type ? &set[1] : nullptr;
  if (!slot) {
    T* t = dynamic_cast<T*>(c);
    // The newcomer takes the first way; the one it displaces keeps the second.
    set[1] = set[0];
    set[0] = {type, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA};
    return t;
  }
  if (slot->offset == kNotA) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot->offset);
}

}  // namespace ng
