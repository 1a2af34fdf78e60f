// Wiring of the hangar canvas into the battle scene's managers.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/core/scene.h"
#include "scenes/battle/battle_templates.h"

namespace ng {
class Text;
class UpGradeController;
class WeaponController;
}  // namespace ng

namespace ng::scenes::battle {

// The UICanvas on `hangar` with the fields the scene sets.
void SetUpHangar(SceneObject* hangar);
// The world marker of the craft frame at the craft's hangar place: the
// frame box's neon outline, hidden at rest.
SceneObject* BuildPlayerFrame(Scene& scene, Vector3 craftPlace);

struct HangarWiring {
  WeaponTemplates weapons{};
  std::vector<SceneObject*> panelWeapons;
  Text* coinsText = nullptr;  // the one coin counter the player sees (the HUD's)
  SceneObject* playerFrame = nullptr;
};
// The loadout's templates and panel slots, and the economy's widgets, price
// labels per kind, sell prices and craft frame marker.
void FillHangarControllers(WeaponController& weapons, UpGradeController& upgrade, SceneObject* hangar,
                           const HangarWiring& wiring);

}  // namespace ng::scenes::battle
