/*
 * Turns way points into a curve and moves its object along it by a fraction of the whole path per
 * frame. A sender gets a copy from TakeCopy and calls Follow, which ends in SetPath; from then on
 * Update drives the object and hands over to Escape once a non-looping path is done.
 */
#include "levels/follow_the_path.h"

#include "combat/pooling_controller.h"
#include "platform/core/objects.h"

#include "combat/enemy.h"
#include "combat/self_destory.h"
#include "platform/core/objects.h"
#include "platform/time/clock.h"

namespace ng {

void FollowThePath::SetPath() {
  currentPathPercent = 0;
  pathPositions.clear();
  // Empty way points are skipped, so the curve may have fewer points than path.
  for (const Ref<SceneObject>& point : path)
    if (point) pathPositions.push_back(point->transform()->position());
  curve_ = CatmullRom(pathPositions);
  transform()->SetPosition(curve_.PointAt(0));
  movingIsActive = true;
}

void FollowThePath::Follow(const std::vector<Ref<SceneObject>>& wayPoints, float pathSpeed, bool looping) {
  path = wayPoints;
  speed = pathSpeed;
  rotationByPath = false;
  loop = looping;
  SetPath();
}

void FollowThePath::Update() {
  if (!movingIsActive) return;
  // At speed 20 a frame of 0.05 s adds 0.01, so the whole path takes 5 s.
  currentPathPercent += speed / 100.0f * Time::deltaTime();
  Transform* t = transform();
  t->SetPosition(curve_.PointAt(currentPathPercent));
  if (rotationByPath) {
    t->SetRight(curve_.PointAt(currentPathPercent + 0.01f) - t->position());
    // Right along the path, then a quarter turn about forward puts up along it.
    t->Rotate(Vector3{0, 0, -90});
  }
  if (currentPathPercent > 1) {
    // Looping drops the overshoot: from 1.004 the next lap starts at 0.
    if (loop)
      currentPathPercent = 0;
    else
      Escape();
  }
}

void FollowThePath::Escape() {
  SceneObject* self = gameObject();
  Enemy* enemy = GetComponent<Enemy>();
  if (!enemy) {
    // Not an enemy (a blade of a shuriken wave): it only leaves.
    movingIsActive = false;
    Destroy(self);
    return;
  }
  // Fetched before the enemy goes, because the bar is destroyed last and separately.
  const Ref<SceneObject> bar = enemy->hpBar;
  if (enemy->isPooled)
    self->SetActive(false);
  else
    Destroy(self);
  SelfDestory::CountEscape(true);
  if (bar) Destroy(bar.get());
}

SceneObject* FollowThePath::TakeCopy(const SceneObject* tmpl, bool pooled) {
  if (!tmpl) return nullptr;
  if (pooled && PoolingController::instance) return PoolingController::instance->GetPoolingObject(tmpl, nullptr);
  return Instantiate(tmpl, tmpl->transform()->position(), tmpl->transform()->rotation());
}

}  // namespace ng
