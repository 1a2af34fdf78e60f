/*
 * Drives a two-ball swirl shot: Start scales its limits by the craft's weapon power and takes the
 * first two children as the balls, and Update turns, widens and lifts it until no child is left.
 */
#include "combat/swirling_projectile_center.h"

#include "combat/player_shooting.h"
#include "platform/core/objects.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

constexpr float kRotationScale = 10.0f;  // degrees per second per unit of rotationSpeed

void PlaceAt(const Ref<SceneObject>& projectile, float x) {
  if (projectile) projectile->transform()->SetLocalPosition({x, 0, 0});
}

}  // namespace

void SwirlingProjectileCenter::Start() {
  // Without a PlayerShooting the power is 1, so the basic values apply unchanged.
  const auto power = static_cast<float>(PlayerShooting::instance ? PlayerShooting::instance->weaponPower : 1);
  rotationSpeed = basicRotationSpeed * power;
  maxRadius = basicMaxRadius * power;
  SceneObject* self = gameObject();
  firstProjectile = self->childCount() > 0 ? self->GetChild(0) : nullptr;
  secondProjectile = self->childCount() > 1 ? self->GetChild(1) : nullptr;
  radius = 0;
}

void SwirlingProjectileCenter::Update() {
  const float dt = Time::deltaTime();
  if (gameObject()->childCount() > 0) {
    transform()->Rotate(Vector3{0, 0, rotationSpeed * kRotationScale * dt});
    if (radius < maxRadius) {
      radius += expansionSpeed * dt;
      PlaceAt(firstProjectile, -radius);
      PlaceAt(secondProjectile, radius);
    }
  } else {
    Destroy(gameObject());
  }
  // World space keeps the flight straight up; along the object's own axis, which the rotation
  // above keeps turning, the path would curl.
  transform()->Translate(Vector3::up() * (speed * dt), Space::World);
}

}  // namespace ng
