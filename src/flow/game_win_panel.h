// The widgets of the result panel shown after every gate.
#pragma once

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ng {

struct GameWinPanel {
  Ref<SceneObject> gameWinPanel;
  Ref<SceneObject> win;   // header of a won gate
  Ref<SceneObject> lose;  // header of a lost gate
  Ref<Text> killCount;
  Ref<Text> coins;
  Ref<Text> score;
  Ref<Button> upGrade;
  Ref<Button> nextLevelGate;
  Ref<Button> rePlay;
  Ref<Button> btnAd;
};

}  // namespace ng
