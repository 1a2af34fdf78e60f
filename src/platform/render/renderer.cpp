/*
 * Holds a drawn component's material by shared pointer: an empty one is filled with a default on
 * first read, and the first material() call swaps in a private copy.
 */
#include "platform/render/renderer.h"

#include "platform/core/scene_object.h"

namespace ng {

// Going through sharedMaterial() creates the source's material if it has none yet, so both end up
// on the same one.
Renderer::Renderer(const Renderer& o)
    : Component(o), sortingOrder(o.sortingOrder), enabled_(o.enabled_), material_(o.sharedMaterial()) {}

bool Renderer::isVisible() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

Material& Renderer::material() {
  if (!ownsMaterial_) {
    material_ = std::make_shared<Material>(*sharedMaterial());
    ownsMaterial_ = true;
  }
  return *material_;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  if (!material_) material_ = std::make_shared<Material>();
  return material_;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  ownsMaterial_ = false;
}

}  // namespace ng
