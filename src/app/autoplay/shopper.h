// The greedy shopping bot of the hangar. It shops only through finger
// gestures on the real widgets and colliders, one gesture at a time, and
// looks at the hangar after each to decide the next. Its policy, in order:
//   1. a free weapon slot: drag the best kind it can afford onto the frame
//      (best first: FollowLazer, Rocket, Suriken, ShortLazer, LightLink,
//      SnowSlow; the coin magnet and the speed-up are never bought);
//   2. every slot full: sell a level-1 weapon when a better kind becomes
//      affordable with its sale (step 1 then buys that kind);
//   3. upgrade the mounted weapon whose next level is cheapest, if affordable;
//   4. buy and wear the next skin (Two, then Three) once its price is
//      reached with a 10 % reserve;
//   5. level the worn skin up (one more slot) once its price is reached
//      with a 10 % reserve.
// A refused gesture (a tip pops up) is not tried again in the same visit.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay/hangar_snapshot.h"
#include "app/autoplay/pointer_script.h"

namespace ng {
class SceneObject;
}

namespace ng::app {

struct ShoppingVisit {
  int coinsBefore = 0;
  int coinsAfter = 0;
  std::vector<ShopAction> actions;
};

class Shopper {
 public:
  // The hangar is open and idle: a visit begins.
  void Begin();
  // Plays gestures and looks at their effects; call before every frame
  // while shopping() holds.
  void BeforeFrame();
  bool shopping() const { return shopping_; }
  // The visit that just ended.
  const ShoppingVisit& visit() const { return visit_; }

 private:
  enum class Goal { None, BuyWeapon, SellWeapon, Upgrade, BuySkin, LevelSkin };

  // Queues the next gesture; false when there is nothing left to do.
  bool Decide();
  bool HandlePopups();
  bool HandleCraftFrame(SceneObject* frame);
  bool PlanWeapons();
  bool PlanSkins();
  // Gestures.
  bool TapWidget(const SceneObject* widget);
  bool TapWorld(const SceneObject* object);
  bool DragPanelWeapon(WeaponType kind);
  bool SelectThenPress(const SceneObject* weapon, const char* buttonPath);
  void Refused();

  PointerScript script_;
  bool shopping_ = false;
  int settle_ = 0;
  int gestures_ = 0;
  HangarSnapshot last_;
  ShoppingVisit visit_;
  Goal goal_ = Goal::None;
  std::string goalKey_;  // what the current goal is about, for refusals
  int goalSkin_ = 0;
  std::set<std::string> refused_;
  std::optional<float> lastScrollFrom_;  // where the slot stood before the last scroll
};

}  // namespace ng::app
