// Behaviours of one kind that are enabled, in the order they were enabled,
// as one App keeps them (cameras, canvases, event systems).
#pragma once

#include <vector>

#include "platform/core/object.h"

namespace ng {

template <class T>
class EnabledList {
 public:
  void Add(T* item) { items_.emplace_back(item); }
  // Drops `item` and any entry whose target is gone.
  void Remove(const T* item) {
    std::erase_if(items_, [item](const Ref<T>& r) { return !r || r == item; });
  }
  // May hold dead entries; readers skip them.
  const std::vector<Ref<T>>& items() const { return items_; }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace ng
