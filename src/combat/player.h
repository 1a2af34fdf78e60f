// The player's craft: health and hits with a hold-off, the shield flash, the
// body's blink, its destruction (which ends the gate as lost), and where it
// stands in battle and in the hangar.
#pragma once

#include "combat/health_indicators.h"
#include "combat/ship_skins.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/singleton.h"
#include "platform/time/routine.h"
#include "platform/ui/image.h"

namespace ng {

class Player : public Behaviour {
 public:
  NG_CLONEABLE(Player)

  int health = 3;              // 3 again on every activation; may go below 0
  float damageFrequency = 0;   // seconds between two accepted hits
  float speed = 2.0f;          // changed by the speed-up weapon only
  float nextDamage = 0;        // game time up to which hits are ignored
  Ref<SceneObject> shield;         // restarted on every hit that does not kill
  Ref<SceneObject> destructionFX;  // template spawned where the craft dies
  Ref<SceneObject> planeNo2;       // current body; its material has "_FLICKER_ON"
  RoutineHandle bk;                // the running blink
  ShipSkins shipSkins;
  HealthIndicators healthIndicatorsSprites;
  Ref<Image> healthIndicator;  // HUD image showing the health; none: not drawn

  static inline Singleton<Player> instance;  // the first craft

  // A hit of `damage` points; ignored while the hold-off lasts.
  void GetDamage(int damage);
  // Kills the craft and ends the gate as lost; nothing on a craft already down.
  void Destruction();
  // Battle place and size.
  void PlayerOnGameStart();
  // Hangar place and size, upright.
  void PlayerOnUpGrade();
  // Flickers the body for 0.8 s of game time; a new call restarts it.
  void GetBlink();
  // 100 damage to every active enemy of the battle below y 8.
  void SwapBoomShake();
  // Hook after a bonus pickup or a start-skin choice; the look does not change.
  void UpdateSkin();
  // Shows the sprite of the current health (below 0 counts as 0) in healthIndicator.
  void UpdateHealthIndicator();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Routine BlinkCor();
};

}  // namespace ng
