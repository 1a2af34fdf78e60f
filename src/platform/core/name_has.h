// Whether an object's name holds a given part, looked for again only when
// the name has changed or the object is another one: for checks that a
// behaviour makes in every frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/scene_object.h"

namespace ng {

class NameHas {
 public:
  explicit constexpr NameHas(std::string_view part) : part_(part) {}

  bool operator()(const SceneObject& o) const {
    if (o.nameStamp() != stamp_) {
      stamp_ = o.nameStamp();
      holds_ = o.name().find(part_) != std::string_view::npos;
    }
    return holds_;
  }

 private:
  std::string_view part_;
  mutable uint64_t stamp_ = 0;  // the name it was worked out for; 0: none
  mutable bool holds_ = false;
};

}  // namespace ng
