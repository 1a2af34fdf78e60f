/*
 * Checks each frame whether its object has left the play area and then removes it. A crash enemy
 * first goes through CountEscape, which updates the shared counters in EnemyWeaveCtrl, the camera
 * shake and the pass text; a pooled coin leaves early because it is only deactivated.
 */
#include "combat/self_destory.h"

#include <string>

#include "combat/enemy.h"
#include "flow/game_controller.h"
#include "levels/coin.h"
#include "levels/enemy_weave_ctrl.h"
#include "platform/core/objects.h"
#include "platform/render/camera.h"
#include "platform/time/tween.h"

namespace ng {

namespace {

Tween ShakeCamera(Camera* camera) { return DOShakePosition(camera->transform(), 0.1f, 0.3f, 10, 90); }

}  // namespace

// There is no upper limit, so objects above the screen stay; the limits themselves, such as x
// 16.8, still count as inside.
bool SelfDestory::OutsidePlayArea(Vector3 p) { return p.x > 16.8f || p.x < -16.8f || p.y < -13.2f; }

void SelfDestory::CountEscape(bool extraEndlessShake) {
  EnemyWeaveCtrl::SelfDestroyCount += 1;
  Camera* camera = Camera::main();
  // Escapes that come while the 0.1 s shake in epShake runs do not start another here.
  if (camera && (!EnemyWeaveCtrl::epShake || !EnemyWeaveCtrl::epShake.IsActive()))
    EnemyWeaveCtrl::epShake = ShakeCamera(camera);
  GameController* gc = GameController::instance.get();
  if (!gc) return;
  std::string pass;
  if (gc->gameType == GameType::Endless) {
    EnemyWeaveCtrl::DestroyCountEndless += 1;
    if (extraEndlessShake && camera) ShakeCamera(camera);
    // The fourth escape ends the run; the level controller writes that text.
    if (EnemyWeaveCtrl::DestroyCountEndless > 3) return;
    pass = GameController::Passed + ":" + std::to_string(EnemyWeaveCtrl::DestroyCountEndless) + "/3";
  } else {
    pass = GameController::Passed + ":" + std::to_string(EnemyWeaveCtrl::SelfDestroyCount);
  }
  if (gc->passCountText) gc->passCountText->text = pass;
}

void SelfDestory::Update() {
  if (!OutsidePlayArea(transform()->position())) return;
  SceneObject* self = gameObject();
  if (self->CompareTag("EnemyCrash")) CountEscape(false);
  if (self->CompareTag("Coin")) {
    const Coin* coin = GetComponent<Coin>();
    if (coin && coin->isPooled) {
      self->SetActive(false);
      return;
    }
  }
  if (const Enemy* enemy = GetComponent<Enemy>())
    if (enemy->hpBar) DestroyImmediate(enemy->hpBar.get());
  DestroyImmediate(self);
}

}  // namespace ng
