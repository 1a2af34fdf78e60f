/*
 * Steers a homing shot by turning its up axis towards one held enemy in the x-y plane; it changes
 * the heading, not the position. Activation looks for a target, and Update keeps that target while
 * it is active, even if another comes nearer, and searches again once it is gone.
 */
#include "combat/bullets_follow.h"

#include <algorithm>
#include <cmath>

#include "combat/enemy_search.h"
#include "platform/core/log.h"
#include "platform/time/clock.h"

namespace ng {

namespace {

constexpr float kTargetLimit = 1000.0f;  // squared distance
constexpr float kDefaultFrameRate = 60.0f;

float Wrap360(float degrees) { return std::fmod(degrees + 360.0f, 360.0f); }

}  // namespace

void BulletsFollow::Start() {
  const int rate = Time::targetFrameRate();
  // The limit is static, so each start rewrites it for all shots: at 60 frames a second it is 360
  // / 60 = 6 degrees. A target rate of 0 or below counts as 60.
  MAX_ROTATION_FRAME = MAX_ROTATION / (rate > 0 ? static_cast<float>(rate) : kDefaultFrameRate);
}

void BulletsFollow::OnEnable() { GetTargetEx(); }

void BulletsFollow::GetTargetEx() {
  SceneObject* found = FindNearestEnemy(transform()->position(), {.limit = kTargetLimit}).enemy;
  if (!found) return;
  endTarget = found;
  NG_LOG(Info, "---GetTargetEx---" + found->name());
}

void BulletsFollow::Update() {
  if (!endTarget || !endTarget->activeInHierarchy()) {
    GetTargetEx();
    return;
  }
  const Vector3 own = transform()->position();
  const Vector3 to = endTarget->transform()->position();
  // The shot flies along its local up axis, hence the quarter turn.
  const float desired = Wrap360(std::atan2(to.y - own.y, to.x - own.x) * kRad2Deg - 90.0f);
  const Vector3 euler = transform()->localEulerAngles();
  const float current = Wrap360(euler.z);
  float delta = desired - current;
  // Picks the short way round: at heading 350 with 10 wanted, delta is -340 and becomes +20, which
  // the clamp then cuts to the frame limit.
  if (delta > 180.0f) delta -= 360.0f;
  if (delta <= -180.0f) delta += 360.0f;
  delta = std::clamp(delta, -MAX_ROTATION_FRAME, MAX_ROTATION_FRAME);
  transform()->SetLocalEulerAngles({euler.x, euler.y, euler.z + delta});
}

}  // namespace ng
