/*
 * Finds the add-coins button at Awake; btnStore stays null without that child.
 */
#include "flow/main_canvas.h"

#include "platform/core/scene_object.h"

namespace ng {

void MainCanvas::Awake() {
  SceneObject* add = gameObject()->Find("Header/Status_Coins/AddCoins");
  btnStore = add ? add->GetComponent<Button>() : nullptr;
}

}  // namespace ng
