// Shakes of local position and local scale.
//
// The path is drawn when the shake is made: n = max(2, vibrato * duration)
// equal steps, step i ending at offset points_[i] from the start value. The
// first direction is a random angle in the x-y plane; each next one is the
// opposite of the previous, turned by a random angle within +-randomness.
// Step i has size strength * (1 - i / n) with fade-out, strength without; the
// last point is 0, so the shake ends exactly on the start value. The tween's
// ease shapes the motion within each step.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"
#include "platform/time/tween.h"
#include "platform/time/tween_state.h"

namespace ng {
namespace {

class ShakeTween final : public TransformTween {
 public:
  ShakeTween(Transform* t, bool scale, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut)
      : TransformTween(t, seconds), scale_(scale) {
    const float perSecond = static_cast<float>(std::max(vibrato, 0));
    const int n = std::max(2, static_cast<int>(std::floor(perSecond * duration + 1e-4f)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    const float tilt = std::min(randomness, 90.0f);
    points_.resize(static_cast<size_t>(n));
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
      if (i > 0) angle += 180.0f + Random::Range(-randomness, randomness);
      const float elevation = strength.z != 0 ? Random::Range(-tilt, tilt) * kDeg2Rad : 0.0f;
      const float a = angle * kDeg2Rad;
      Vector3 dir{std::cos(a) * std::cos(elevation), std::sin(a) * std::cos(elevation), std::sin(elevation)};
      const float size = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
      points_[static_cast<size_t>(i)] = Vector3::Scale(dir, strength) * size;
    }
    points_.back() = Vector3::zero();
  }

 protected:
  void Capture() override { start_ = scale_ ? transform->localScale() : transform->localPosition(); }
  void Apply(float pos) override {
    Vector3 v = start_;
    if (duration > 0 && pos < duration) {
      const float step = duration / static_cast<float>(points_.size());
      const size_t i = std::min(static_cast<size_t>(pos / step), points_.size() - 1);
      const Vector3 from = i == 0 ? Vector3::zero() : points_[i - 1];
      const float e = Evaluate(ease, (pos - static_cast<float>(i) * step) / step);
      v = start_ + from + (points_[i] - from) * e;
    }
    if (scale_) {
      transform->SetLocalScale(v);
    } else {
      transform->SetLocalPosition(v);
    }
  }

 private:
  bool scale_;
  Vector3 start_{};
  std::vector<Vector3> points_;
};

Tween MakeShake(Transform* t, bool scale, float seconds, Vector3 strength, int vibrato, float randomness,
                bool fadeOut, const char* factory) {
  if (!t) {
    Log::Error(std::string(factory) + ": null target; the tween is ignored");
    return Tween();
  }
  return StartTween(std::make_shared<ShakeTween>(t, scale, seconds, strength, vibrato, randomness, fadeOut),
                    factory);
}

}  // namespace

Tween DOShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return MakeShake(t, false, d, strength, vibrato, randomness, fadeOut, "DOShakePosition");
}
Tween DOShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  return MakeShake(t, false, d, {strength, strength, 0}, vibrato, randomness, fadeOut, "DOShakePosition");
}
Tween DOShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
  return MakeShake(t, true, d, strength, vibrato, randomness, fadeOut, "DOShakeScale");
}
Tween DOShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
  return MakeShake(t, true, d, {strength, strength, strength}, vibrato, randomness, fadeOut, "DOShakeScale");
}

}  // namespace ng
