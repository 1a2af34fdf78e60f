#include "combat/scattering_projectiles_creator.h"

#include "combat/direct_moving.h"
#include "combat/pooling_controller.h"
#include "platform/core/log.h"
#include "platform/core/objects.h"

namespace ng {

void ScatteringProjectilesCreator::Start() {
  // A ring of no shots has no step between them; fire nothing rather than divide by zero.
  if (count < 1) {
    Log::Error("ScatteringProjectilesCreator: count must be at least 1");
    Destroy(gameObject());
    return;
  }
  const int step = 360 / count;
  angle = 270;
  for (int i = 0; i < count; ++i) {
    SceneObject* shot = PoolingController::instance->GetPoolingObject(projectile.get());
    if (!shot) break;
    shot->transform()->SetPosition(transform()->position());
    shot->transform()->SetRotation(Quaternion::Euler(0, 0, angle));
    if (auto* mover = shot->GetComponent<DirectMoving>()) mover->speed = speed;
    shot->SetActive(true);
    angle += static_cast<float>(step);
  }
  Destroy(gameObject());
}

}  // namespace ng
