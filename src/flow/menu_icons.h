// The four ship-mode icons of the ship-choice page and their two looks.
#pragma once

#include <string>

#include "platform/core/scene_object.h"

namespace ng {

struct MenuIcons {
  Ref<SceneObject> short_lazerMenuIcon;
  Ref<SceneObject> rocketMenuIcon;
  Ref<SceneObject> swirlingMenuIcon;
  Ref<SceneObject> rayMenuIcon;
  // Sprite names in the art catalogue.
  std::string short_lazerMenuIconColor;
  std::string rocketMenuIconColor;
  std::string swirlingMenuIconColor;
  std::string rayMenuIconColor;
  std::string short_lazerMenuIconWhite;
  std::string rocketMenuIconWhite;
  std::string swirlingMenuIconWhite;
  std::string rayMenuIconWhite;
};

}  // namespace ng
