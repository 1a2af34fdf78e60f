// What the world drawer reads of a material: its colours by art role, its
// "_Area" clip and whether "_FLICKER_ON" is on. Read once per material and
// again only when the material changes (Material::revision), since a frame
// asks a few map lookups per object otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/backend/sdl/art_texture_cache.h"
#include "platform/render/material.h"

namespace ng {

struct MaterialLook {
  // The MaterialColor, Emission and Tint roles' colours (RoleProperty) where set.
  std::array<std::optional<Color>, 3> roleColors;
  std::optional<Vector4> area;  // world x min, y min, x max, y max
  bool flicker = false;

  // The tint of an object drawing this material with `rendererColor`.
  ArtTint Tint(Color rendererColor, float alpha) const;
};

class MaterialLookCache {
 public:
  const MaterialLook& Get(const Material& material);
  // Ends a frame; entries unused for a while go (their materials may be gone).
  void EndPass();

  size_t size() const { return entries_.size(); }

  static constexpr uint64_t kIdlePasses = 240;

 private:
  struct Entry {
    uint64_t revision = 0;
    uint64_t lastUsed = 0;
    MaterialLook look;
  };
  std::unordered_map<const Material*, Entry> entries_;
  uint64_t pass_ = 0;
};

}  // namespace ng
