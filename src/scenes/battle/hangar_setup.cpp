// Wires the hangar canvas into the managers: the UICanvas's scene-set
// fields, the weapon controller's panel slots and templates, and the
// upgrade controller's labels, prices and the craft frame marker.
#include <string>

#include "flow/ui_canvas.h"
#include "hangar/up_grade_controller.h"
#include "hangar/weapon_controller.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/hangar_setup.h"

namespace ng::scenes::battle {
namespace {

// What selling a level-1 weapon of each kind yields, by WeaponType (the
// weapon document's starting sell prices).
const std::vector<int> kSellPrices = {180, 360, 480, 720, 600, 900, 300, 360, 540, 660};

// A path that finds no object gives null instead of a dereference, so a renamed child leaves the
// field it feeds empty and does not stop the wiring.
Text* TextAt(SceneObject* root, const char* path) {
  SceneObject* o = root->Find(path);
  return o ? o->GetComponent<Text>() : nullptr;
}

// Slot names count from 1 while the index counts from 0: index 0 gives ".../Content/w1". This has
// to stay in step with the names and nesting BuildSlots creates.
std::string SlotPath(size_t i) { return "Weapons/ScrollView/Viewport/Content/w" + std::to_string(i + 1); }

}  // namespace

// The fields are filled by path lookup, so the canvas's children must be built before this runs.
void SetUpHangar(SceneObject* hangar) {
  auto* ui = hangar->AddComponent<UICanvas>();
  ui->Weapons = hangar->Find("Weapons");
  ui->ScrollView = hangar->Find("Weapons/ScrollView");
  ui->adjustFrame = hangar->Find("Weapons/AdjustFrame");
  ui->selectFrame = hangar->Find("Weapons/SelectFrame");
  ui->weaponInfo = hangar->Find("Weapons/WeaponInfo");
  ui->weaponOnAndLimt = TextAt(hangar, "Weapons/WeaponOnAndLimt");
  ui->allGameOver = hangar->Find("AllGameOver");
  ui->levelCns = "level_cns";
  ui->winCns = "win_cns";
  ui->loseCns = "lose_cns";
  ui->loseEndlessCns = "lose_endless_cns";
  ui->help1Cns = "help1_cns";
  ui->help2Cns = "help2_cns";
  ui->levelEn = "level_en";
  ui->winEn = "win_en";
  ui->loseEn = "lose_en";
  ui->loseEndlessEn = "lose_endless_en";
  ui->help1En = "help1_en";
  ui->help2En = "help2_en";
}

SceneObject* BuildPlayerFrame(Scene& scene, Vector3 craftPlace) {
  SceneObject* frame = scene.CreateObject("PlayerFrame");
  frame->transform()->SetPosition(craftPlace);
  AddSprite(frame, "frame_box", Color::white(), 5);
  frame->SetActive(false);  // the editor shows it while a weapon is dragged
  return frame;
}

// Two index orders meet here: weaponparent follows the panel's slot order, while purchaseText and
// the sell prices are indexed by WeaponType.
void FillHangarControllers(WeaponController& weapons, UpGradeController& upgrade, SceneObject* hangar,
                           const HangarWiring& wiring) {
  FillWeaponController(weapons, wiring.weapons, wiring.panelWeapons);
  weapons.weaponparent.clear();
  const auto& kinds = PanelSlotKinds();
  // One empty entry per WeaponType, ten in all, so a kind whose slot is not found keeps an empty
  // label. A new kind needs this count and kSellPrices to grow with it, or the indexing below runs
  // past the end.
  upgrade.purchaseText.assign(10, {});
  for (size_t i = 0; i < kinds.size(); ++i) {
    SceneObject* slot = hangar->Find(SlotPath(i));
    // Added even when the slot is null, so that weaponparent[i] still belongs to kinds[i].
    weapons.weaponparent.emplace_back(slot);
    // The label goes under the kind's own value: if the first slot held the kind with value 2,
    // w1's price text would land in purchaseText[2].
    if (slot) upgrade.purchaseText[static_cast<size_t>(kinds[i])] = TextAt(slot, "Price/Text");
  }

  // The coin counter comes in through the wiring because it belongs to the HUD's canvas, out of
  // reach of a lookup under the hangar.
  upgrade.numberOfStar = wiring.coinsText;
  upgrade.priceText = TextAt(hangar, "Weapons/WeaponLevel/PriceText");
  upgrade.levelText = TextAt(hangar, "Weapons/SelectedInfo/LevelText");
  upgrade.sellPriceText = TextAt(hangar, "Weapons/WeaponSell/SellPriceText");
  upgrade.selectedTypeName = TextAt(hangar, "Weapons/SelectedInfo/TypeName");
  SceneObject* icon = hangar->Find("Weapons/SelectedInfo/Icon");
  upgrade.selectedImg = icon ? icon->GetComponent<Image>() : nullptr;
  SceneObject* scroll = hangar->Find("Weapons/ScrollView");
  upgrade.scrollview = scroll ? scroll->GetComponent<ScrollRect>() : nullptr;
  upgrade.playerFrame = wiring.playerFrame;
  upgrade.sellPriceArray = kSellPrices;
}

}  // namespace ng::scenes::battle
