/*
 * Looks up craft bodies by skin and puts a copy of one on the craft. The bodies under `content`
 * serve as templates and stay where they are.
 */
#include "hangar/craft_bodies.h"

#include "combat/player.h"
#include "flow/game_controller.h"
#include "hangar/my_click.h"
#include "hangar/player_skin.h"
#include "platform/core/objects.h"

namespace ng {

int BodyIndexWithSkin(const SceneObject* content, CraftSkin skin) {
  if (!content) return -1;
  for (int i = 0; i < content->childCount(); ++i) {
    const PlayerSkin* shown = content->GetChild(i)->GetComponent<PlayerSkin>();
    // Children without a PlayerSkin are passed over but still counted, so the result is valid for
    // GetChild.
    if (shown && shown->craftSkin == skin) return i;
  }
  return -1;
}

SceneObject* BodyWithSkin(const SceneObject* content, CraftSkin skin) {
  const int index = BodyIndexWithSkin(content, skin);
  return index < 0 ? nullptr : content->GetChild(index);
}

SceneObject* WearCraftBody(Player& craft, const SceneObject& body) {
  // Destroyed at once, so the craft does not carry two bodies. `body` must therefore not be the
  // one being worn.
  if (craft.planeNo2) DestroyImmediate(craft.planeNo2.get());
  SceneObject* worn = Instantiate(&body, craft.gameObject());
  Transform* placed = worn->transform();
  placed->SetLocalScale({2, 2, 2});
  placed->SetLocalPosition({0, 0, GameController::layerNum + 8});
  placed->SetLocalEulerAngles({-90, 0, 0});
  // The template may be inactive, and its copy with it.
  worn->SetActive(true);
  // Tapping the body selects the craft.
  worn->AddComponent<MyClick>();
  craft.planeNo2 = worn;
  return worn;
}

}  // namespace ng
