/*
 * Gives an object a sprite or mesh renderer and writes the caller's colour into that renderer's
 * material, returning the renderer for further setup.
 */
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "scenes/battle/battle_templates.h"

namespace ng::scenes::battle {

SpriteRenderer* AddSprite(SceneObject* o, std::string sprite, Color color, int sortingOrder) {
  auto* r = o->AddComponent<SpriteRenderer>();
  r->sprite = std::move(sprite);
  r->color = color;
  r->sortingOrder = sortingOrder;
  r->material().SetColor(color);
  r->material().SetColor("_TintColor", color);
  return r;
}

MeshRenderer* AddMesh(SceneObject* o, std::string mesh, Color emission) {
  auto* r = o->AddComponent<MeshRenderer>();
  r->mesh = std::move(mesh);
  // The main colour stays white whatever the caller passes; `emission` reaches the material only
  // through the two named entries.
  r->material().SetColor(Color::white());
  r->material().SetColor("_EmissionColor", emission);
  r->material().SetColor("_TintColor", emission);
  return r;
}

}  // namespace ng::scenes::battle
