// Base of everything drawn in the world. Materials work as in the original
// engine: several renderers may share one material (a copied object shares
// its template's); material() gives this renderer a copy of its own the first
// time it is called, so tinting a copy never reaches the template.
#pragma once

#include <memory>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace ng {

class Renderer : public Component {
 public:
  Renderer() = default;
  // The copy shares the source's material until its own material() call.
  Renderer(const Renderer& o);

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Drawn when enabled and the object is active in the hierarchy.
  bool isVisible() const;

  // This renderer's own material, copied from the shared one on first use.
  Material& material();
  // The material drawn, possibly shared with other renderers; never null.
  std::shared_ptr<Material> sharedMaterial() const;
  // Draws `material` (shared as it is, not copied) from now on.
  void SetSharedMaterial(std::shared_ptr<Material> material);

  // Higher orders draw on top of lower ones; at equal orders the nearer one.
  int sortingOrder = 0;

 private:
  bool enabled_ = true;
  bool ownsMaterial_ = false;
  mutable std::shared_ptr<Material> material_;
};

}  // namespace ng
