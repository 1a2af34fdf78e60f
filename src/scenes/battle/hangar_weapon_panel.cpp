// The hangar's weapon panel. Layout on the 1080 × 1920 reference canvas,
// from the bottom: back and play (0–240), the scrolling slots (255–635), the
// sell / info / upgrade row (650–870), the craft's frame box (876–1404, kept
// free of raycast targets so presses reach the weapons' colliders), the kind
// description and the gate selector.
#include <string>

#include "data/config_records.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "frontend/weaponlocked.h"
#include "hangar/button_on_scoll_view.h"
#include "hangar/deep_adjustor.h"
#include "hangar/up_grade_controller.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/hangar_parts.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {
namespace {

constexpr Vector2 kSlotSize{200, 350};
constexpr float kSlotGap = 14;
constexpr int kLockedTiles = 3;
constexpr Color kPanelTint{0.02f, 0.05f, 0.15f, 0.6f};
constexpr Color kStripTint{0.1f, 0.25f, 0.55f, 0.9f};

// Centre of tile `i` (slots, then locked tiles) from the content's left edge.
float TileX(int i) { return kSlotGap + static_cast<float>(i) * (kSlotSize.x + kSlotGap) + kSlotSize.x / 2; }
Layout Tile(int i) { return {{0, 0.5f}, {0, 0.5f}, {TileX(i), 0}, kSlotSize, {0.5f, 0.5f}}; }

// A slot "w" + k: the kind's name on top, the panel copy of the weapon
// standing at (0, 72) over a tile that takes no presses, and below it the
// strip that does: icon and purchase price. A tap on the strip describes the
// kind; a drag from it scrolls the panel; a press on the model reaches the
// weapon's collider.
SceneObject* AddSlot(SceneObject* content, int k, WeaponType kind) {
  SceneObject* slot = AddWidget(content, "w" + std::to_string(k), Tile(k - 1));
  AddImage(slot, "weapon_slot")->raycastTarget = false;
  // Two lines fit for the longer English names.
  AddText(slot, "Item_Name", "", At({0, 140}, {190, 64}), 26);
  SceneObject* strip = AddWidget(slot, "Strip", {{0, 0}, {1, 0}, {0, 6}, {-12, 160}, {0.5f, 0}});
  Image* stripImage = AddImage(strip, "button", kStripTint);
  AddImage(AddWidget(slot, "icon", At({0, -40}, {80, 80})), WeaponIconSprite(kind))->raycastTarget = false;
  SceneObject* price = AddWidget(slot, "Price", At({0, -125}, {190, 50}));
  AddImage(AddWidget(price, "Coin", {{0, 0.5f}, {0, 0.5f}, {34, 0}, {40, 40}, {0.5f, 0.5f}}), "coin", kCoinGold)
      ->raycastTarget = false;
  Text* priceText = AddText(price, "Text", "", {{0, 0}, {1, 1}, {22, 0}, {-44, 0}, {0.5f, 0.5f}}, 32);
  priceText->color = kCoinGold;

  auto* button = slot->AddComponent<Button>();
  button->targetGraphic = stripImage;
  button->onClick.AddListener([slotRef = Ref<SceneObject>(slot)] {
    if (UpGradeController* up = UpGradeController::Instance(); up && slotRef) up->OnPanelClick(slotRef.get());
  });
  slot->AddComponent<ButtonOnScollView>();
  return slot;
}

void AddLockedTiles(SceneObject* content, int first) {
  SceneObject* locked = AddWidget(content, "Locked", Stretch());
  auto* component = locked->AddComponent<Weaponlocked>();
  Ref<SceneObject>* tiles[kLockedTiles] = {&component->L1, &component->L2, &component->L3};
  for (int i = 0; i < kLockedTiles; ++i) {
    SceneObject* tile = AddWidget(locked, "L" + std::to_string(i + 1), Tile(first + i));
    AddImage(tile, "weapon_locked");
    AddText(tile, "Text", "", At({0, 150}, {190, 44}), 34)->color = {0.7f, 0.75f, 0.85f, 1};
    AddText(tile, "LVText", "", At({0, -120}, {190, 44}), 30)->color = {0.55f, 0.6f, 0.7f, 1};
    *tiles[i] = tile;
  }
}

void BuildSlots(SceneObject* weapons) {
  SceneObject* scroll = AddWidget(weapons, "ScrollView", {{0, 0}, {1, 0}, {0, 255}, {-60, 380}, {0.5f, 0}});
  // The panel's backdrop takes no presses: they belong to the slots' strips and models.
  AddImage(scroll, "panel", kPanelTint)->raycastTarget = false;
  SceneObject* viewport = AddWidget(scroll, "Viewport", Stretch());
  const auto& kinds = PanelSlotKinds();
  const int tiles = static_cast<int>(kinds.size()) + kLockedTiles;
  const float width = kSlotGap + static_cast<float>(tiles) * (kSlotSize.x + kSlotGap);
  SceneObject* content = AddWidget(viewport, "Content", {{0, 0}, {0, 1}, {0, 0}, {width, 0}, {0, 0.5f}});
  auto* scrollRect = scroll->AddComponent<ScrollRect>();
  scrollRect->content = static_cast<RectTransform*>(content->transform());
  scrollRect->viewport = static_cast<RectTransform*>(viewport->transform());
  scrollRect->vertical = false;
  for (size_t i = 0; i < kinds.size(); ++i) AddSlot(content, static_cast<int>(i) + 1, kinds[i]);
  AddLockedTiles(content, static_cast<int>(kinds.size()));
}

// Sell on the left, upgrade on the right, each with its price under it; the
// selected weapon's icon, name, level and the mounted count between them.
void BuildInfoRow(SceneObject* weapons) {
  const Layout topStrip{{0, 1}, {1, 1}, {0, 0}, {0, 110}, {0.5f, 1}};
  const Layout priceStrip{{0, 0}, {1, 0}, {0, 20}, {0, 60}, {0.5f, 0}};
  SceneObject* sell = AddWidget(weapons, "WeaponSell", {{0, 0}, {0, 0}, {40, 650}, {300, 220}, {0, 0}});
  AddButton(sell, "SellButton", "", topStrip, OnHangar([](UICanvas& ui) {
              if (SceneObject* confirm = ui.gameObject()->Find("SellTip")) confirm->SetActive(true);
            }));
  AddButton(sell, "btnBuyCraft", "", topStrip, OnHangar([](UICanvas& ui) { ui.ShowOrHidePlayerInfo(); }))
      ->gameObject()
      ->SetActive(false);
  AddText(sell, "SellPriceText", "N/V", priceStrip, 32);

  SceneObject* level = AddWidget(weapons, "WeaponLevel", {{1, 0}, {1, 0}, {-40, 650}, {300, 220}, {1, 0}});
  AddButton(level, "LevelButton", "", topStrip, [] {
    if (UpGradeController* up = UpGradeController::Instance()) up->UpGradeWeapon();
  });
  // PlayerInfoFrame binds the craft upgrade itself.
  AddButton(level, "btnLevelCraft", "", topStrip)->gameObject()->SetActive(false);
  AddText(level, "textLevelPriceCraft", "", priceStrip, 32)->gameObject()->SetActive(false);
  AddText(level, "PriceText", "N/V", priceStrip, 32);

  SceneObject* card = AddWidget(weapons, "SelectedInfo", {{0.5f, 0}, {0.5f, 0}, {0, 650}, {380, 220}, {0.5f, 0}});
  AddImage(card, "popup")->raycastTarget = false;
  AddImage(AddWidget(card, "Icon", At({-125, 30}, {100, 100})), "weapon_slot")->raycastTarget = false;
  AddText(card, "TypeName", "", At({55, 60}, {250, 56}), 40);
  AddText(card, "LevelText", "N/V", At({55, 5}, {250, 48}), 32);
  AddText(weapons, "WeaponOnAndLimt", "0/0", {{0.5f, 0}, {0.5f, 0}, {0, 668}, {340, 56}, {0.5f, 0}}, 34);
}

void BuildGateSelector(SceneObject* weapons) {
  SceneObject* select = AddWidget(weapons, "GameLevelSelect", {{0.5f, 1}, {0.5f, 1}, {0, -260}, {600, 150}, {0.5f, 1}});
  SceneObject* labelBg = AddWidget(select, "LabelBg", At({0, 0}, {260, 130}));
  AddImage(labelBg, "level_label_bg");
  AddImage(AddWidget(labelBg, "Image", At({0, 40}, {200, 50})), "level_cns");
  AddText(select, "LevelNum", "1", At({0, -20}, {200, 80}), 56);
  // UICanvas binds the arrows itself.
  AddButton(select, "LeftButton", "<", At({-220, 0}, {120, 120}));
  AddButton(select, "RightButton", ">", At({220, 0}, {120, 120}));
}

// The select frame and the adjuster, both placed over a weapon by the editor.
void BuildMarkers(SceneObject* weapons) {
  SceneObject* selectFrame = AddWidget(weapons, "SelectFrame", At({0, 0}, {220, 220}));
  AddImage(selectFrame, "select_frame", {1, 0.9f, 0.3f, 1})->raycastTarget = false;
  selectFrame->SetActive(false);

  SceneObject* adjust = AddWidget(weapons, "AdjustFrame", At({0, 0}, {300, 300}));
  AddImage(adjust, "adjust_frame", {1, 1, 1, 0.6f})->raycastTarget = false;
  struct Arrow {
    const char* name;
    const char* sprite;
    Vector2 at;
  };
  const Arrow arrows[] = {{"btnUp", "adjust_arrow_up", {0, 190}},
                          {"btnDown", "adjust_arrow_down", {0, -190}},
                          {"btnLeft", "adjust_arrow_left", {-190, 0}},
                          {"btnRight", "adjust_arrow_right", {190, 0}}};
  for (const Arrow& arrow : arrows) {
    Button* button = AddButton(adjust, arrow.name, "", At(arrow.at, {110, 110}));
    button->GetComponent<Image>()->sprite = arrow.sprite;
    button->GetComponent<Image>()->color = Color::white();
  }
  adjust->AddComponent<DeepAdjustor>();
  adjust->SetActive(false);
}

}  // namespace

std::string WeaponIconSprite(WeaponType kind) {
  switch (kind) {
    case WeaponType::ShortLazer: return "icon_weapon_short_lazer";
    case WeaponType::Swirling: return "icon_weapon_swirling";
    case WeaponType::Rocket: return "icon_weapon_rocket";
    case WeaponType::Ray: return "icon_weapon_ray";
    case WeaponType::FollowLazer: return "icon_weapon_follow_lazer";
    case WeaponType::LightLink: return "icon_weapon_light_link";
    case WeaponType::CoinCollection: return "icon_weapon_coin_collection";
    case WeaponType::SpeedUp: return "icon_weapon_speed_up";
    case WeaponType::Suriken: return "icon_weapon_suriken";
    case WeaponType::SnowSlow: return "icon_weapon_snow_slow";
  }
  return "";
}

void BuildWeaponPanel(SceneObject* canvas) {
  SceneObject* weapons = AddWidget(canvas, "Weapons", Stretch());
  BuildSlots(weapons);
  BuildInfoRow(weapons);
  AddText(weapons, "WeaponInfo", "", {{0, 0}, {1, 0}, {0, 1410}, {-80, 100}, {0.5f, 0}}, 30);
  BuildGateSelector(weapons);

  SceneObject* bottom = AddWidget(weapons, "BottomImage", {{0, 0}, {1, 0}, {0, 0}, {0, 240}, {0.5f, 0}});
  AddImage(bottom, "bottom_bar", {0.05f, 0.1f, 0.25f, 1});
  AddButton(bottom, "BackButton", "", At({-300, 0}, {300, 130}), OnGame([](GameController& gc) { gc.ReGame(); }));
  AddButton(bottom, "PlayButton", "", At({250, 0}, {420, 150}), OnHangar([](UICanvas& ui) { ui.BattleStart(); }));
  BuildMarkers(weapons);
}

}  // namespace ng::scenes::battle
