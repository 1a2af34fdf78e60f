// A flat picture drawn in the world, named after an art entry.
#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace ng {

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer final : public Renderer {
 public:
  NG_CLONEABLE(SpriteRenderer)

  std::string sprite;
  // Multiplied with the sprite's own colours.
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  // How masks in the scene clip this sprite (panel weapons stay inside theirs).
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace ng
