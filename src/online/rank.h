// The leaderboard panel "Rank": two toggles, Normal and Endless, each
// carrying its ranking list; the one switched on is drawn above the other.
#pragma once

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace ng {

class SceneObject;
class Toggle;

class Rank : public Behaviour {
 public:
  NG_CLONEABLE(Rank)

  Ref<Toggle> toggle_C;  // "PopupPanel/ToggleGroup/Toggle_Common"
  Ref<Toggle> toggle_E;  // "PopupPanel/ToggleGroup/Toggle_Endless"
  bool hasStart = false;

  // Labels the toggles in the stored language; any other value changes nothing.
  void LanguageInit();
  // A toggle just switched on moves to the end of its parent's children.
  void OnClick(SceneObject* toggle, bool isOn);

 protected:
  void Start() override;
  void OnEnable() override;
};

}  // namespace ng
