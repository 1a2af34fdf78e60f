// The craft frame of the hangar's craft mode: pages through the three craft
// bodies, buys a body, wears an owned one and levels bodies up. A body's
// level gives its weapon slots; the worn body's slots are the craft's.
#pragma once

#include <string>

#include "data/config_records.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace ng {

class PlayerInfoFrame : public Behaviour {
 public:
  NG_CLONEABLE(PlayerInfoFrame)

  // Set in the scene.
  Ref<Text> textTitle, textLevel, textWeaponCave, textPrice, textLevelPrice;
  Ref<SceneObject> craftContent;  // the three bodies "Plane_NO3" to "Plane_NO5"
  // Found when the frame is set up.
  Ref<Button> btnLeft, btnRight, btnLevelUp, btnPurchaseOrEquip, btnClose;
  CraftSkin craftSkin = CraftSkin::One;  // skin of the body shown
  int price = 0;       // purchase price of the body shown
  int levelPrice = 0;  // upgrade price of the body shown
  bool purchase = false;  // the main button buys (true) or wears (false)
  bool inited = false;

  static constexpr int kMaxSkinLevel = 5;
  static constexpr int kLevelPriceStep = 5000;

  static inline int curSelectedNum = 3;  // body shown, 3 to 5
  // Localised labels, set by LangugeInit.
  static inline std::string Upgrade, Level, Slots, btnBuyText, btnGetOnText, btnOnText, priceText;

  // One-time set-up: labels, the worn body, the buttons, the first body shown.
  void Init();
  // Shows the data of the body `idx` (with skin Del) or of `skin`; with Del
  // also that body and its buttons.
  void ChangeCraftBody(int idx, CraftSkin skin);
  // Dispatches a click of one of the five buttons.
  void OnClick(SceneObject* button, bool purchase);
  // Levels the shown body up when it is owned and paid for.
  void LevelUp();
  // Shows the worn body.
  void PlaneUpdate();
  // The labels (and title) for the stored language; any other language leaves them.
  void LangugeInit();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  void FindWornBody();
};

}  // namespace ng
