// A 3D shape drawn in the world, named after an art entry; its colours come
// from the material ("_Color", "_EmissionColor", ...).
#pragma once

#include <string>

#include "platform/render/renderer.h"

namespace ng {

class MeshRenderer final : public Renderer {
 public:
  NG_CLONEABLE(MeshRenderer)

  std::string mesh;
};

}  // namespace ng
