// The weapon upgrade economy of the hangar: the selected weapon's level,
// prices and name, the charge for a weapon dropped on the craft, upgrades
// level by level, sales, the panel's kind descriptions, and the colours of a
// weapon's level. Balances are charged against "collectedStars" and written
// to the game data document too.
#pragma once

#include <string>
#include <vector>

#include "data/config_records.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace ng {

class UpGradeController : public Behaviour {
 public:
  NG_CLONEABLE(UpGradeController)

  // Set in the scene.
  Ref<Text> numberOfStar;  // the hangar's coin counter
  int levelimt = 5;        // highest weapon level, from the game data document
  int amountlimt = 0;
  std::vector<int> currentArray;
  std::vector<int> priceArray = std::vector<int>(10);      // purchase price per kind
  std::vector<Ref<Button>> buttonArray;
  Ref<ScrollRect> scrollview;  // the weapon panel
  Ref<SceneObject> playerFrame;  // the craft frame marker; drops land inside its box
  std::vector<int> sellPriceArray = std::vector<int>(10);  // per-kind sell prices, only copied to stored settings
  Ref<Text> priceText;         // "Price: " + upgrade price, "MAX" or "N/V"
  Ref<Text> levelText;         // level + "/" + levelimt, or "N/V"
  Ref<Text> sellPriceText;     // "Price: " + sell price, or "N/V"
  Ref<Text> selectedTypeName;  // display name of the selected weapon or panel kind
  Ref<Image> selectedImg;      // icon of the panel kind described
  std::vector<int> curLevel, damage;
  std::vector<Ref<Text>> purchaseText = std::vector<Ref<Text>>(10);  // purchase price label per kind

  static inline int selectedType = 0;
  static inline std::string selectedName;
  static inline Ref<SceneObject> selectedWeapon;  // the weapon whose data the hangar shows

  static inline Singleton<UpGradeController> _instance;
  // The singleton, or nullptr.
  static UpGradeController* Instance() { return _instance.get(); }

  // Scene start, after the loadout: the coin mirror, level limit and per-kind price keys.
  void StartAtrSave();
  // Makes `weapon` the selected one and shows its level, prices and name.
  void SelectedWeapon(SceneObject* weapon);
  // Charges the selected (just mounted) weapon's purchase price; false, with
  // the coins or slots tip, when it is refused.
  bool Purchase();
  // The upgrade button: one level up for the selected weapon, or a tip.
  void UpGradeWeapon();
  // One upgrade of `weapon`: charge, level, prices, colours, stats, saved.
  void LevelUp(SceneObject* weapon);
  // Sells the selected weapon: credit, item removed, object destroyed.
  void Sell();
  // A panel slot tapped: its kind's name, description and icon.
  void OnPanelClick(SceneObject* slot);
  // Sets the kind's colour for `level` on the weapon's coloured parts (and on
  // a light link's arc); nothing for kinds outside 0 to 9.
  void AppearanceUpdate(SceneObject* weapon, WeaponType kind, int level);
  // Labels and the selected weapon's prices for level `level`.
  void CurrentUpdate(int level);
  void PriceUpdate(int level);
  void SellPriceUpdate(int level);
  // Charges an upgrade (isLevelUp) or credits a sale of `weapon`.
  void StarsUpdate(SceneObject* weapon, bool isLevelUp);
  // "N/V" in the level and price labels, no name.
  void ResetText();
  void ResetPriceText();

 protected:
  void Awake() override;

 private:
  // The new balance in the counter, "collectedStars" and the game data document.
  void StoreCoins(int coins);
};

}  // namespace ng
