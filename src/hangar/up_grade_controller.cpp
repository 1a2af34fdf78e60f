/*
 * Shows the level, upgrade price and sale price of the weapon selected in the hangar, describes
 * the panel slots and colours weapons by level. StartAtrSave loads the limits and start prices, so
 * it has to run before the level texts can show the right limit. SelectedWeapon then keeps the
 * weapon and refreshes the texts; the price updates work on that kept weapon and also write the
 * prices into its Weapon data. Panel clicks and recolouring do not touch the selection.
 */
#include "hangar/up_grade_controller.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/config_data_reader_writer.h"
#include "data/stored_keys.h"
#include "flow/ui_canvas.h"
#include "flow/widget_access.h"
#include "hangar/up_grade_prices.h"
#include "platform/core/log.h"
#include "platform/io/stored_settings.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"

namespace ng {
namespace {

// The path is relative to the weapon object, and the property is the material colour to set there.
struct ColouredPart {
  std::string path;
  const char* property;
};

// Emissive parts numbered 1 to 6, at the paths `path` gives for each number.
std::vector<ColouredPart> SixEmissive(std::string (*path)(const std::string& n)) {
  std::vector<ColouredPart> parts;
  for (int i = 1; i <= 6; ++i) parts.push_back({path(std::to_string(i)), "_EmissionColor"});
  return parts;
}

// The children of each kind's weapon that wear the level colour, and the
// material colour each one takes.
std::vector<ColouredPart> PartsOf(WeaponType kind) {
  // Paths and property names must match the weapon models exactly, odd spellings included; a part
  // not found is logged and stays uncoloured.
  switch (kind) {
    case WeaponType::ShortLazer:
      return {{"Bullet/BulletCentre", "_Color"},
              {"Bullet/ComponentLeft/BulletComponent", "_EmissionColor"},
              {"Bullet/ComponentRight/BulletComponents", "_EmissionColor"}};
    case WeaponType::Rocket:
      return {{"Laser/LaserFlank", "_Color"},
              {"Laser/LaserBaseFront", "_EmissionColor"},
              {"Laser/LaserBaseBack", "_EmissionColor"}};
    case WeaponType::FollowLazer:
      return {{"GuidedMissile/GuidedMissileBase", "_EmissionColor"}};
    case WeaponType::LightLink:
      return {{"Lightning/LightningBase", "_EmissionColor"}};
    case WeaponType::CoinCollection:
      return SixEmissive([](const std::string& n) { return "Magnet/Magnets/MagnetPoint" + n + "/Magnet"; });
    case WeaponType::SpeedUp:
      return {{"Engine", "_EmissionColor"},
              {"Engine/EngineRight/Conmponent", "_EmissionColor"},
              {"Engine/EngineLeft/Conmponent", "_EmissionColor"}};
    case WeaponType::Suriken:
      return {{"Content/Dart/DartsPoint/Darts", "_EmissionColor"},
              {"Content/Dart/DartsCentrePoint/DartsCentre", "_EmissionColor"}};
    case WeaponType::SnowSlow:
      return SixEmissive(
          [](const std::string& n) { return "Content/Snow/SnowCentrePoint" + n + "/SnowPoint" + n + "/Snow"; });
    // These two kinds have no parts listed, so the empty result means nothing is recoloured.
    case WeaponType::Swirling:
    case WeaponType::Ray:
      break;
  }
  return {};
}

// Short names of the kinds in the weapon document; swirl and ray have none.
const char* ShortNameOf(WeaponType kind) {
  switch (kind) {
    case WeaponType::ShortLazer: return "鹰击";
    case WeaponType::Rocket: return "毒刺";
    case WeaponType::FollowLazer: return "迫击";
    case WeaponType::LightLink: return "镭射";
    case WeaponType::CoinCollection: return "吸金石";
    case WeaponType::SpeedUp: return "推进";
    case WeaponType::Suriken: return "回旋";
    case WeaponType::SnowSlow: return "寒冰";
    case WeaponType::Swirling:
    case WeaponType::Ray:
      break;
  }
  // Callers must check for null before looking up a name, as SelectedWeapon does.
  return nullptr;
}

// The description is a pointer to a member, so one table row can pick its text out of whichever
// StrInfo is read at the click.
struct PanelSlot {
  const char* shortName;
  std::string StrInfo::*description;
};

// The weapon panel's slots "w1" to "w8".
constexpr PanelSlot kPanelSlots[] = {
    {"鹰击", &StrInfo::shortLazerInfo}, {"毒刺", &StrInfo::rocketInfo}, {"镭射", &StrInfo::lightLinkInfo},
    {"迫击", &StrInfo::followLaerInfo}, {"回旋", &StrInfo::shuriken},   {"寒冰", &StrInfo::snow},
    {"吸金石", &StrInfo::coinCollection}, {"推进", &StrInfo::speedUp},
};

// Guards values cast from numbers: 0 to 9 are the ten kinds, the same range StartAtrSave walks.
bool IsWeaponKind(WeaponType kind) {
  const int value = static_cast<int>(kind);
  return value >= 0 && value <= 9;
}

}  // namespace

void UpGradeController::Awake() {
  _instance.Claim(this);
  // The array may still be empty at this point, so 0 is logged instead of reading past its end.
  Log::Info(" priceArray[0]=" + std::to_string(priceArray.empty() ? 0 : priceArray[0]));
}

void UpGradeController::StartAtrSave() {
  const int coins = ConfigDataReaderWriter::GetCurCoin();
  StoredSettings::SetInt(StoredKeys::kCollectedStars, coins);
  widgets::SetText(numberOfStar, std::to_string(coins));
  // CurrentUpdate prints this limit after the slash, as in "2/5".
  levelimt = ConfigDataReaderWriter::GetWeaponLeveLimt();
  Log::Info("in StartAtrSave: " + std::to_string(levelimt));
  amountlimt = 12;
  // Grows the arrays to ten entries but never shrinks them. Added sale prices are 0, while those
  // already present are kept and stored below.
  priceArray.resize(std::max<size_t>(priceArray.size(), 10));
  sellPriceArray.resize(std::max<size_t>(sellPriceArray.size(), 10));
  for (int k = 0; k < 10; ++k) {
    // Stored keys count from 1 and kinds from 0: kind 0 is written under number 1, kind 9 under
    // number 10.
    const int n = k + 1;
    StoredSettings::SetInt(StoredKeys::WeaponLevel(n), 0);
    priceArray[k] = ConfigDataReaderWriter::GetWeaponStartPurchasePrice(static_cast<WeaponType>(k));
    // There may be fewer labels than kinds; the prices without a label are still stored.
    if (k < static_cast<int>(purchaseText.size())) widgets::SetText(purchaseText[k], std::to_string(priceArray[k]));
    StoredSettings::SetInt(StoredKeys::Price(n), priceArray[k]);
    StoredSettings::SetInt(StoredKeys::SellPrice(n), sellPriceArray[k]);
  }
  StoredSettings::SetInt(StoredKeys::kLevelLimit, levelimt);
}

void UpGradeController::SelectedWeapon(SceneObject* weapon) {
  Weapon* data = upgrade_prices::WeaponOf(weapon);
  if (!data) {
    Log::Error("SelectedWeapon: not a weapon");
    return;
  }
  // Selecting the same weapon again rewrites no text, so a change to its level has to be shown
  // through the update methods.
  if (weapon == selectedWeapon.get()) return;
  // Must be set before the updates below, because PriceUpdate and SellPriceUpdate read the weapon
  // from here and not from a parameter.
  selectedWeapon = weapon;
  Log::Info("SelectedWeapon: " + weapon->name());
  // One level is read once and passed to all three updates, so the texts agree with each other.
  const int level = upgrade_prices::ItemLevel(*data);
  CurrentUpdate(level);
  PriceUpdate(level);
  SellPriceUpdate(level);
  if (const char* shortName = ShortNameOf(data->weaponType))
    widgets::SetText(selectedTypeName, ConfigDataReaderWriter::GetWeaponName(shortName));
}

void UpGradeController::CurrentUpdate(int level) {
  widgets::SetText(levelText, std::to_string(level) + "/" + std::to_string(levelimt));
}

// Does nothing without a selected weapon. Otherwise the price goes to the label and into the
// weapon's levelPrice.
void UpGradeController::PriceUpdate(int level) {
  Weapon* data = upgrade_prices::WeaponOf(selectedWeapon.get());
  if (!data) return;
  const int price = upgrade_prices::UpgradePriceOf(data->weaponType, level);
  // Level 4 still shows a price; from level 5 on the label reads MAX, though the computed price is
  // stored all the same.
  widgets::SetText(priceText, level >= 5 ? std::string("MAX") : "Price: " + std::to_string(price));
  data->levelPrice = price;
  Log::Info("---PriceUpdate---tmPrice" + std::to_string(price));
}

void UpGradeController::SellPriceUpdate(int level) {
  Weapon* data = upgrade_prices::WeaponOf(selectedWeapon.get());
  if (!data) return;
  const int price = upgrade_prices::SalePriceOf(data->weaponType, level);
  // Kept on the weapon as well as shown. Unlike the upgrade price, the label has no upper level at
  // which it changes.
  data->sellPrice = price;
  widgets::SetText(sellPriceText, "Price: " + std::to_string(price));
}

// Clears the texts only: selectedWeapon stays set, so selecting that same weapon again does not
// fill them in.
void UpGradeController::ResetText() {
  ResetPriceText();
  widgets::SetText(levelText, "N/V");
  widgets::SetText(selectedTypeName, "");
}

void UpGradeController::ResetPriceText() {
  widgets::SetText(priceText, "N/V");
  widgets::SetText(sellPriceText, "N/V");
}

void UpGradeController::OnPanelClick(SceneObject* slot) {
  if (!slot) return;
  const std::string& name = slot->name();
  // The digit after the first letter is the slot: "w3" gives 3 and so row 2 of the table. A name
  // shorter than two characters gives 0, which is no slot.
  const int k = name.size() >= 2 ? name[1] - '0' : 0;
  if (k >= 1 && k <= 8) {
    const PanelSlot& panel = kPanelSlots[k - 1];
    widgets::SetText(selectedTypeName, ConfigDataReaderWriter::GetWeaponName(panel.shortName));
    UICanvas* canvas = UICanvas::Instance();
    // The name above is set even when the canvas or its info text is missing; only the description
    // is skipped.
    if (Text* info = canvas && canvas->weaponInfo ? canvas->weaponInfo->GetComponent<Text>() : nullptr)
      info->text = ConfigDataReaderWriter::GetWeaponInfo().*panel.description;
  }
  // The picture does not depend on the slot number, so a slot with another name still shows its
  // icon.
  SceneObject* icon = slot->Find("icon");
  Image* iconImage = icon ? icon->GetComponent<Image>() : nullptr;
  if (iconImage && selectedImg) selectedImg->sprite = iconImage->sprite;
}

void UpGradeController::AppearanceUpdate(SceneObject* weapon, WeaponType kind, int level) {
  // The kind is checked before it is used to look up a colour, and a null weapon is ignored.
  if (!weapon || !IsWeaponKind(kind)) return;
  const Color c = ConfigDataReaderWriter::GetWeaponColor(kind, level);
  for (const ColouredPart& part : PartsOf(kind)) {
    SceneObject* child = weapon->Find(part.path);
    Renderer* renderer = child ? child->GetComponent<Renderer>() : nullptr;
    if (!renderer) {
      Log::Error("AppearanceUpdate: " + weapon->name() + " has no renderer at " + part.path);
      // One missing part does not stop the rest from taking the colour.
      continue;
    }
    renderer->material().SetColor(part.property, c);
  }
  if (kind == WeaponType::LightLink) {
    // The arc's first stroke: the level colour along it, fading out towards its end.
    SceneObject* arc = weapon->Find("LightRay");
    if (LineRenderer* stroke = arc ? arc->GetComponentInChildren<LineRenderer>(true) : nullptr) {
      // The level colour's own alpha is not used: red 0.2, green 0.5, blue 1 runs from alpha 1 at
      // the start to alpha 0 at the end, with the same hue throughout.
      stroke->startColor = {c.r, c.g, c.b, 1};
      stroke->endColor = {c.r, c.g, c.b, 0};
    }
  }
}

}  // namespace ng
