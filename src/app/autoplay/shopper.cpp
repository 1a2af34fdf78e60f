/*
 * Plays a shopping visit to the hangar by looking, deciding and gesturing in turn. Begin takes the
 * first snapshot; after that each BeforeFrame plays a queued step, waits for the scene to settle,
 * or books what changed and asks Decide for the next gesture. Decide deals with popups and open
 * frames first, then plans weapons before skins. Plans that need several gestures carry on from
 * one decision to the next through goal_ and goalKey_, while refused_ keeps a plan that was turned
 * down from being repeated in the same visit.
 */
#include "app/autoplay/shopper.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "combat/player.h"
#include "combat/weapon.h"
#include "data/config_data_reader_writer.h"
#include "flow/ui_canvas.h"
#include "hangar/up_grade_prices.h"
#include "frontend/sell_tip.h"
#include "hangar/my_click.h"
#include "hangar/my_drag.h"
#include "hangar/player_info_frame.h"
#include "hangar/up_grade_controller.h"
#include "hangar/weapon_controller.h"
#include "platform/core/objects.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ng::app {
namespace {

using RW = ConfigDataReaderWriter;

constexpr WeaponType kPreference[] = {WeaponType::FollowLazer, WeaponType::Rocket,    WeaponType::Suriken,
                                      WeaponType::ShortLazer,  WeaponType::LightLink, WeaponType::SnowSlow};
constexpr CraftSkin kSkins[] = {CraftSkin::One, CraftSkin::Two, CraftSkin::Three};
// Applies to skins and skin levels, not to weapons: a skin priced 1000 is bought from 1100 coins
// on.
constexpr float kReserve = 1.1f;
// Frames left idle after a gesture, so its effects can reach the documents and the scene before
// the next snapshot.
constexpr int kSettleFrames = 4;
// Bounds a visit even if gestures keep having no effect.
constexpr int kMaxGestures = 400;
// Where bought weapons go, relative to the frame's centre (world units).
constexpr Vector2 kSpots[] = {{-1.3f, 0.5f}, {1.3f, 0.5f}, {-1.3f, -0.7f}, {1.3f, -0.7f}, {-2.5f, 0},
                              {2.5f, 0},     {0, 1.4f},    {0, -1.5f},     {-2.5f, 1.3f}, {2.5f, 1.3f}};
// Smaller than the 1.2 between the two closest spots, so a weapon sitting on one spot does not
// block its neighbours.
constexpr float kSpotClearance = 0.9f;

// Lower is better. Kinds missing from the preference list share the rank after the last one, which
// makes them the first to be sold.
int Rank(WeaponType kind) {
  for (int i = 0; i < static_cast<int>(std::size(kPreference)); ++i)
    if (kPreference[i] == kind) return i;
  return static_cast<int>(std::size(kPreference));
}

bool Showing(const SceneObject* o) { return o && o->activeInHierarchy(); }

// Empty for a widget that is missing, hidden or has no RectTransform; TapWidget then queues
// nothing and reports false.
std::optional<Vector2> ScreenCenterOf(const SceneObject* widget) {
  auto* rect = widget ? dynamic_cast<RectTransform*>(widget->transform()) : nullptr;
  if (!rect || !widget->activeInHierarchy()) return std::nullopt;
  return RectTransformUtility::ScreenRect(*rect).center();
}

std::optional<Vector2> ScreenPointOf(Vector3 world) {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vector3 s = camera->WorldToScreenPoint(world);
  return Vector2{s.x, s.y};
}

SceneObject* Hangar() { return UICanvas::Instance() ? UICanvas::Instance()->gameObject() : nullptr; }

SceneObject* HangarChild(const char* path) { return Hangar() ? Hangar()->Find(path) : nullptr; }

// Mounted weapon objects: the craft's children with an item flag.
std::vector<SceneObject*> MountedObjects() {
  std::vector<SceneObject*> out;
  Player* craft = Player::instance.get();
  if (!craft) return out;
  for (int i = 0; i < craft->gameObject()->childCount(); ++i) {
    SceneObject* child = craft->gameObject()->GetChild(i);
    const Weapon* w = child->GetComponent<Weapon>();
    if (w && w->dicFlag > 0 && child->GetComponent<MyDrag>() && child->activeInHierarchy()) out.push_back(child);
  }
  return out;
}

// The copy waiting in the panel slot of `kind`.
SceneObject* PanelCopy(WeaponType kind) {
  WeaponController* loadout = WeaponController::Instance();
  if (!loadout) return nullptr;
  for (const Ref<SceneObject>& slot : loadout->weaponparent) {
    if (!slot) continue;
    for (int i = 0; i < slot->childCount(); ++i) {
      SceneObject* child = slot->GetChild(i);
      const Weapon* w = child->GetComponent<Weapon>();
      if (w && w->weaponType == kind && child->GetComponent<MyDrag>()) return child;
    }
  }
  return nullptr;
}

// Relies on PanelCopy returning a direct child of the slot.
SceneObject* SlotOf(const SceneObject* copy) { return copy ? copy->parent() : nullptr; }

}  // namespace

void Shopper::Begin() {
  shopping_ = true;
  settle_ = 0;
  gestures_ = 0;
  goal_ = Goal::None;
  // Refusals last for one visit; the next may have more coins and can try again.
  refused_.clear();
  last_ = HangarSnapshot::Take();
  visit_ = ShoppingVisit{};
  visit_.coinsBefore = last_.coins;
}

void Shopper::BeforeFrame() {
  if (!shopping_) return;
  if (script_.busy()) {
    script_.BeforeFrame();
    if (!script_.busy()) settle_ = kSettleFrames;
    return;
  }
  if (settle_ > 0) {
    --settle_;
    return;
  }
  const HangarSnapshot now = HangarSnapshot::Take();
  // Booked after every gesture, because Changes puts the full coin difference on each action it
  // finds.
  for (ShopAction& a : Changes(last_, now)) visit_.actions.push_back(std::move(a));
  last_ = now;
  // The limit is tested first, so no further gesture is queued once it is reached.
  if (gestures_ < kMaxGestures && Decide()) {
    ++gestures_;
    return;
  }
  script_.Clear();
  visit_.coinsAfter = now.coins;
  shopping_ = false;
}

void Shopper::Refused() {
  if (!goalKey_.empty()) refused_.insert(goalKey_);
  goal_ = Goal::None;
}

// Returns true once a gesture is queued; false ends the visit. Popups come first, as they belong
// to the gesture just played.
bool Shopper::Decide() {
  if (HandlePopups()) return true;
  UICanvas* ui = UICanvas::Instance();
  if (!ui) return false;
  SceneObject* frame = HangarChild("PlayerInfoFrame");
  if (Showing(frame)) return HandleCraftFrame(frame);
  if (Showing(ui->adjustFrame.get()) && ui->Bkg) return TapWidget(ui->Bkg->gameObject());
  // Checked ahead of the weapon plans, which would otherwise take over a skin plan halfway
  // through.
  if (goal_ == Goal::BuySkin || goal_ == Goal::LevelSkin) {
    // The goal was on its way through craft mode; go on with it.
    if (PlanSkins()) return true;
  }
  return PlanWeapons() || PlanSkins();
}

bool Shopper::HandlePopups() {
  UICanvas* ui = UICanvas::Instance();
  if (ui && Showing(ui->tips.get())) {
    // A tip is taken as the answer to the latest plan, so that plan is recorded as refused before
    // the tip is closed.
    Refused();
    return TapWidget(ui->tips->Find("Frame/Close"));
  }
  if (SellTip* tip = FindObjectOfType<SellTip>(true); tip && Showing(tip->gameObject())) {
    // Read before the goal is cleared. The sale is confirmed only when this shopper set out to
    // sell; otherwise the dialog is cancelled.
    const bool sell = goal_ == Goal::SellWeapon;
    goal_ = Goal::None;
    return TapWidget(tip->gameObject()->Find(sell ? "OKButton" : "CancleButton"));
  }
  return false;
}

bool Shopper::HandleCraftFrame(SceneObject* frameObject) {
  PlayerInfoFrame* frame = frameObject->GetComponent<PlayerInfoFrame>();
  const auto close = [&] {
    goal_ = Goal::None;
    return frame && frame->btnClose && TapWidget(frame->btnClose->gameObject());
  };
  if (!frame || goal_ != Goal::BuySkin) return close();
  const auto target = static_cast<CraftSkin>(goalSkin_);
  // Each tap moves on by one button press, and the next decision looks again until the wanted skin
  // is shown.
  if (frame->craftSkin != target) return frame->btnRight && TapWidget(frame->btnRight->gameObject());
  const SkinState& skin = last_.skins[goalSkin_];
  // One button serves for buying and equipping, so the frame's purchase flag must agree with the
  // snapshot before it is tapped.
  if (!skin.owned && last_.coins >= skin.price && frame->purchase)
    return frame->btnPurchaseOrEquip && TapWidget(frame->btnPurchaseOrEquip->gameObject());
  if (skin.owned && last_.worn != target && !frame->purchase)
    return frame->btnPurchaseOrEquip && TapWidget(frame->btnPurchaseOrEquip->gameObject());
  // Without this, PlanSkins could pick the same skin again and reopen the frame.
  if (!skin.owned) Refused();
  return close();
}

bool Shopper::PlanWeapons() {
  const int mounted = static_cast<int>(last_.weapons.size());
  // 1. A free slot: the best kind within reach.
  if (mounted < last_.slots) {
    for (WeaponType kind : kPreference) {
      const std::string key = "buy " + ToString(kind);
      if (refused_.count(key) || RW::GetWeaponStartPurchasePrice(kind) > last_.coins) continue;
      goal_ = Goal::BuyWeapon;
      goalKey_ = key;
      // If no gesture can be queued for this kind, the loop goes on to the next one within reach.
      if (DragPanelWeapon(kind)) return true;
    }
  }
  std::vector<SceneObject*> objects = MountedObjects();
  // 2. Every slot full: make room for a better kind.
  if (mounted >= last_.slots) {
    SceneObject* worst = nullptr;
    for (SceneObject* o : objects) {
      const Weapon* w = o->GetComponent<Weapon>();
      // Upgraded weapons are left alone. Among level 1 weapons the worst rank is chosen, and the
      // first found wins a tie.
      if (w->level == 1 && (!worst || Rank(w->weaponType) > Rank(worst->GetComponent<Weapon>()->weaponType))) worst = o;
    }
    if (worst) {
      const WeaponType worstKind = worst->GetComponent<Weapon>()->weaponType;
      // The sale price counts towards the replacement: 100 coins and a weapon that sells for 60
      // can pay for one costing 150. The purchase itself follows in a later decision, through the
      // free slot.
      const int budget = last_.coins + RW::GetStartSellPrice(worstKind);
      for (WeaponType kind : kPreference) {
        // The list runs from best to worst, so no later kind can beat the worst one either.
        if (Rank(kind) >= Rank(worstKind)) break;
        const std::string key = "sell " + ToString(worstKind);
        if (refused_.count(key) || RW::GetWeaponStartPurchasePrice(kind) > budget) continue;
        goal_ = Goal::SellWeapon;
        goalKey_ = key;
        return SelectThenPress(worst, "Weapons/WeaponSell/SellButton");
      }
    }
  }
  // 3. The cheapest upgrade.
  SceneObject* cheapest = nullptr;
  int best = 0;
  for (SceneObject* o : objects) {
    const Weapon* w = o->GetComponent<Weapon>();
    if (w->level >= RW::GetWeaponLeveLimt()) continue;
    const int price = upgrade_prices::UpgradePriceOf(w->weaponType, w->level);
    // The key holds the item flag as well as the kind, so refusing one weapon does not rule out
    // another of the same kind.
    if (price > last_.coins || refused_.count("upgrade " + std::to_string(w->dicFlag) + ToString(w->weaponType)))
      continue;
    if (!cheapest || price < best) {
      cheapest = o;
      best = price;
    }
  }
  if (cheapest) {
    const Weapon* w = cheapest->GetComponent<Weapon>();
    goal_ = Goal::Upgrade;
    goalKey_ = "upgrade " + std::to_string(w->dicFlag) + ToString(w->weaponType);
    return SelectThenPress(cheapest, "Weapons/WeaponLevel/LevelButton");
  }
  return false;
}

bool Shopper::PlanSkins() {
  Player* craft = Player::instance.get();
  if (!craft || !craft->planeNo2) return false;
  // 4. The next skin, once it is within reach with a reserve.
  for (int i = 1; i < 3; ++i) {
    const SkinState& skin = last_.skins[i];
    // A skin not yet owned is wanted when its price plus the reserve is covered, an owned one when
    // it comes later than the worn skin. With the second skin worn, an owned third is still
    // wanted.
    const bool wanted = !skin.owned ? static_cast<float>(last_.coins) >= static_cast<float>(skin.price) * kReserve
                                    : static_cast<int>(last_.worn) < i;
    const std::string key = "skin " + std::to_string(i);
    if (!wanted || refused_.count(key)) continue;
    goal_ = Goal::BuySkin;
    goalKey_ = key;
    goalSkin_ = i;
    // Two decisions are needed: the first selects the craft, and the next finds it selected and
    // presses the button. The goal set above lets HandleCraftFrame finish the purchase.
    if (!MyClick::Selected) return TapWorld(craft->planeNo2.get());
    return TapWidget(HangarChild("Weapons/WeaponSell/btnBuyCraft"));
  }
  // 5. One more slot on the worn skin.
  const SkinState& worn = last_.skins[static_cast<int>(last_.worn)];
  if (worn.level < PlayerInfoFrame::kMaxSkinLevel && !refused_.count("level skin") &&
      static_cast<float>(last_.coins) >= static_cast<float>(SkinLevelPrice(worn)) * kReserve) {
    // The plan is marked as refused before the tap, so later decisions in this visit skip this
    // whole step.
    if (goal_ == Goal::LevelSkin && MyClick::Selected) {
      goal_ = Goal::None;
      refused_.insert("level skin");  // one level a visit
      return TapWidget(HangarChild("Weapons/WeaponLevel/btnLevelCraft"));
    }
    goal_ = Goal::LevelSkin;
    goalKey_ = "level skin";
    if (!MyClick::Selected) return TapWorld(craft->planeNo2.get());
    return TapWidget(HangarChild("Weapons/WeaponLevel/btnLevelCraft"));
  }
  return false;
}

bool Shopper::TapWidget(const SceneObject* widget) {
  const std::optional<Vector2> at = ScreenCenterOf(widget);
  if (!at) return false;
  script_.Tap(*at);
  return true;
}

bool Shopper::TapWorld(const SceneObject* object) {
  const std::optional<Vector2> at = object ? ScreenPointOf(object->transform()->position()) : std::nullopt;
  if (!at) return false;
  script_.Tap(*at);
  return true;
}

// Takes one gesture per call. An unselected weapon is tapped first, and the button is pressed when
// the caller plans the same weapon again. While MyClick::Selected is set the weapon is tapped as
// well, even if it is still the recorded selection.
bool Shopper::SelectThenPress(const SceneObject* weapon, const char* buttonPath) {
  if (UpGradeController::selectedWeapon.get() != weapon || MyClick::Selected) return TapWorld(weapon);
  return TapWidget(HangarChild(buttonPath));
}

// True means a drag was queued, which may be just a scroll; the buying plan is then chosen again
// and the weapon dragged in a later decision.
bool Shopper::DragPanelWeapon(WeaponType kind) {
  SceneObject* copy = PanelCopy(kind);
  UICanvas* ui = UICanvas::Instance();
  UpGradeController* upgrades = UpGradeController::Instance();
  if (!copy || !ui || !upgrades || !upgrades->playerFrame) return false;
  SceneObject* viewport = ui->ScrollView ? ui->ScrollView->Find("Viewport") : nullptr;
  auto* viewRect = viewport ? dynamic_cast<RectTransform*>(viewport->transform()) : nullptr;
  const std::optional<Vector2> from = ScreenPointOf(copy->transform()->position());
  if (!viewRect || !from) return false;
  const Rect view = RectTransformUtility::ScreenRect(*viewRect);
  // In a view 1000 wide starting at x 0, the slot must lie between 40 and 960 to be grabbed.
  const float margin = view.width * 0.04f;
  if (from->x < view.x + margin || from->x > view.xMax() - margin) {
    // A panel that no longer moves cannot bring the slot into view.
    if (lastScrollFrom_ && std::fabs(*lastScrollFrom_ - from->x) < 1) return false;
    // Lets the next attempt see whether the scroll moved the slot by at least one screen unit.
    lastScrollFrom_ = from->x;
    // Scroll the panel by dragging its label strip until the slot is in view.
    const std::optional<Vector2> label = ScreenCenterOf(SlotOf(copy) ? SlotOf(copy)->Find("Item_Name") : nullptr);
    const float y = label ? label->y : view.y + view.height * 0.1f;
    // Centred on the view and capped at 0.6 of its width, so both ends stay inside. In a view from
    // 0 to 1000, a slot at 1300 asks for -800, gets -600, and the finger goes from 800 to 200.
    const float dx = std::clamp(view.center().x - from->x, -view.width * 0.6f, view.width * 0.6f);
    const Vector2 start{view.center().x - dx / 2, y};
    script_.Drag(start, {start.x + dx, y}, 10);
    script_.Wait(30);  // let the panel come to rest
    return true;
  }
  // Forgotten once the slot is in view, so a later scroll starting from the same place is not
  // mistaken for a stuck panel.
  lastScrollFrom_.reset();
  // The first free spot on the frame.
  const Vector3 centre = upgrades->playerFrame->transform()->position();
  std::vector<Vector3> taken;
  for (SceneObject* o : MountedObjects()) taken.push_back(o->transform()->position());
  for (const Vector2& spot : kSpots) {
    const Vector3 target{centre.x + spot.x, centre.y + spot.y, centre.z};
    const bool clear = std::none_of(taken.begin(), taken.end(), [&](const Vector3& p) {
      // Distance is measured in the frame's plane; depth is ignored.
      return std::hypot(p.x - target.x, p.y - target.y) < kSpotClearance;
    });
    if (!clear) continue;
    const std::optional<Vector2> to = ScreenPointOf(target);
    if (!to) return false;
    script_.Drag(*from, *to, 12);
    return true;
  }
  // Every spot is occupied, so nothing was queued.
  return false;
}

}  // namespace ng::app
