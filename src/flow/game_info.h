// The information block of the result panel, arranged by game mode.
#pragma once

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"

namespace ng {

class GameInfo : public Behaviour {
 public:
  NG_CLONEABLE(GameInfo)

  Ref<SceneObject> iconCoin, iconScore;
  Ref<Text> textCoin, textScore, textScoreEndless;  // the two score texts have a child "txtTitle"
  Ref<SceneObject> btnAd;
  Ref<SceneObject> win, lose;  // siblings of the block
  Ref<SceneObject> imglose, imgloseEndless;
  Ref<SceneObject> ReCoinText;  // child "Text" shows the win reward

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
};

}  // namespace ng
