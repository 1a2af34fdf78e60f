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
  // Per thread and per T; a direct-mapped table, since a T meets a few dozen types.
  thread_local std::array<Slot, 32> slots;
  if (!c) return nullptr;
  const std::type_info* type = &typeid(*c);
  Slot& slot = slots[(reinterpret_cast<std::uintptr_t>(type) >> 4) % slots.size()];
  if (slot.type != type) {
    T* t = dynamic_cast<T*>(c);
    slot = {type, t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNotA};
    return t;
  }
  if (slot.offset == kNotA) return nullptr;
  return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
}

}  // namespace ng
