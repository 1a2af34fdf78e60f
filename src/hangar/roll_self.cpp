/*
 * Keeps an object turning by starting a new tween whenever one completes, until the shared isOver
 * flag makes the finished turn destroy the coin above it.
 */
#include "hangar/roll_self.h"

#include "platform/core/objects.h"
#include "platform/time/tween.h"

namespace ng {

void RollSelf::OnEnable() { isOver = false; }

void RollSelf::Start() { Spin(); }

void RollSelf::Spin() {
  if (!isOver) {
    const Vector3 euler = transform()->eulerAngles();
    Ref<RollSelf> self = this;
    // FastBeyond360 makes the tween go through all 360 degrees; a shortest-way rotation would end
    // where it starts without moving.
    DORotate(transform(), {euler.x + 360, euler.y, euler.z}, 0.8f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
          if (self) self->Spin();
        });
    return;
  }
  SceneObject* coin = gameObject()->parent();
  if (coin && coin->name().find("Coin") != std::string::npos) DestroyImmediate(coin);
}

}  // namespace ng
