// Move, scale, rotate and number tweens (shakes are in tween_shake.cpp).
#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/core/transform.h"
#include "platform/time/tween.h"
#include "platform/time/tween_state.h"

namespace ng {
namespace {

// Read and Write switch on this to pick the transform property, so a new value needs a case in
// both.
enum class Channel { Position, LocalPosition, LocalScale };
// Bit flags: kX | kY | kZ is 7, and any smaller mask makes Apply read the current value back
// before writing.
enum Axes : unsigned { kX = 1, kY = 2, kZ = 4, kAll = kX | kY | kZ };

Vector3 Mix(Vector3 a, Vector3 b, float e) {
  // Returning the end itself matters because a + (b - a) can differ from b by float rounding, and
  // a finished tween must land exactly. Other values of e are not clamped, so an ease that
  // overshoots goes past b: from 0 to 10, e = 1.1 gives 11.
  if (e == 1) return b;
  if (e == 0) return a;
  return a + (b - a) * e;
}

bool CheckTarget(const Transform* t, const char* factory) {
  if (t) return true;
  Log::Error(std::string(factory) + ": null target; the tween is ignored");
  return false;
}

class VectorTween final : public TransformTween {
 public:
  VectorTween(Transform* t, Channel channel, unsigned axes, Vector3 end, float seconds)
      : TransformTween(t, seconds), channel_(channel), axes_(axes), endArg_(end) {}

 protected:
  void Capture() override {
    // Both the start value and the relative flag are read here, once, which is why SetRelative has
    // no effect after the tween has started.
    start_ = Read();
    end_ = relative ? start_ + endArg_ : endArg_;
  }
  void Apply(float pos) override {
    Vector3 v = Mix(start_, end_, Eased(pos));
    if (axes_ != kAll) {
      // Constrained: the other axes keep whatever they hold now.
      Vector3 now = Read();
      // Using the value held now rather than start_ lets DOMoveX and DOMoveY run together on one
      // transform: each writes back what the other last wrote instead of undoing it.
      if (!(axes_ & kX)) v.x = now.x;
      if (!(axes_ & kY)) v.y = now.y;
      if (!(axes_ & kZ)) v.z = now.z;
    }
    Write(v);
  }

 private:
  Vector3 Read() const {
    switch (channel_) {
      case Channel::Position: return transform->position();
      case Channel::LocalPosition: return transform->localPosition();
      case Channel::LocalScale: return transform->localScale();
    }
    return {};
  }
  void Write(Vector3 v) const {
    switch (channel_) {
      case Channel::Position: transform->SetPosition(v); break;
      case Channel::LocalPosition: transform->SetLocalPosition(v); break;
      case Channel::LocalScale: transform->SetLocalScale(v); break;
    }
  }

  Channel channel_;
  unsigned axes_;
  Vector3 endArg_;
  Vector3 start_{};
  Vector3 end_{};
};

// Interpolates Euler angles numerically, as the original library does.
class RotateTween final : public TransformTween {
 public:
  RotateTween(Transform* t, bool world, Vector3 endEuler, RotateMode mode, float seconds)
      : TransformTween(t, seconds), world_(world), mode_(mode), endArg_(endEuler) {}

 protected:
  void Capture() override {
    // Capture must read the same space that Apply writes, or the rotation would jump on the first
    // frame under a rotated parent.
    start_ = world_ ? transform->eulerAngles() : transform->localEulerAngles();
    if (relative || mode_ == RotateMode::FastBeyond360) {
      // Relative wins over the mode, so a relative 720 turns twice even with Fast. Otherwise the
      // change is the plain difference: from 350 to 10 it is -340, the long way back.
      change_ = relative ? endArg_ : endArg_ - start_;
    } else {
      // The shortest signed turn per axis: from 350 to 10 the change is 20, so the angle runs up
      // to 370, which is the same orientation as 10.
      change_ = {mathf::DeltaAngle(start_.x, endArg_.x), mathf::DeltaAngle(start_.y, endArg_.y),
                 mathf::DeltaAngle(start_.z, endArg_.z)};
    }
  }
  void Apply(float pos) override {
    float e = Eased(pos);
    Vector3 euler = e == 0 ? start_ : start_ + change_ * e;
    Quaternion q = Quaternion::Euler(euler);
    if (world_) {
      transform->SetRotation(q);
    } else {
      transform->SetLocalRotation(q);
    }
  }

 private:
  bool world_;
  RotateMode mode_;
  Vector3 endArg_;
  Vector3 start_{};
  Vector3 change_{};
};

// The arithmetic is done in double because it holds each int exactly, while float starts to skip
// whole numbers above 16777216.
template <class T>
class NumberTween final : public TweenState {
 public:
  NumberTween(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
      : TweenState(seconds), getter_(std::move(getter)), setter_(std::move(setter)), endArg_(end) {}

 protected:
  void Capture() override {
    // An empty getter is allowed and counts as a start value of 0; an empty setter is refused
    // earlier, in MakeNumber.
    start_ = getter_ ? static_cast<double>(getter_()) : 0.0;
    // Adding in double means a relative int end cannot overflow here; Apply limits the result to
    // the int range instead.
    end_ = relative ? start_ + static_cast<double>(endArg_) : static_cast<double>(endArg_);
  }
  void Apply(float pos) override {
    float e = Eased(pos);
    // The two ends bypass the formula so that the setter receives them without rounding error.
    // With a zero duration Eased returns 1, so the end is written straight away.
    double v = e == 1 ? end_ : (e == 0 ? start_ : start_ + (end_ - start_) * e);
    if constexpr (std::is_same_v<T, int>) {
      // With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The clamp has to come
      // before the cast, since converting a double outside the int range is undefined, and an
      // overshooting ease or a relative end can get there.
      setter_(static_cast<int>(std::clamp(std::nearbyint(v), double{INT_MIN}, double{INT_MAX})));
    } else {
      setter_(static_cast<T>(v));
    }
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endArg_;
  double start_ = 0;
  double end_ = 0;
};

Tween MakeVector(Transform* t, Channel channel, unsigned axes, Vector3 end, float seconds, const char* factory) {
  // The check comes before the tween is built, so a null target yields an empty handle on which
  // chained setters do nothing.
  if (!CheckTarget(t, factory)) return Tween();
  return StartTween(std::make_shared<VectorTween>(t, channel, axes, end, seconds), factory);
}

Tween MakeRotate(Transform* t, bool world, Vector3 end, float seconds, RotateMode mode, const char* factory) {
  if (!CheckTarget(t, factory)) return Tween();
  return StartTween(std::make_shared<RotateTween>(t, world, end, mode, seconds), factory);
}

template <class T>
Tween MakeNumber(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds) {
  // Apply calls the setter without testing it, and calling an empty std::function throws, so it is
  // rejected here.
  if (!setter) {
    Log::Error("DOTo: no setter; the tween is ignored");
    return Tween();
  }
  return StartTween(std::make_shared<NumberTween<T>>(std::move(getter), std::move(setter), end, seconds), "DOTo");
}

}  // namespace

Tween DOMove(Transform* t, Vector3 end, float d) {
  return MakeVector(t, Channel::Position, kAll, end, d, "DOMove");
}
Tween DOMoveX(Transform* t, float end, float d) {
  // The zeros for y and z only fill the vector: with the kX mask Apply replaces both components
  // before writing.
  return MakeVector(t, Channel::Position, kX, {end, 0, 0}, d, "DOMoveX");
}
Tween DOMoveY(Transform* t, float end, float d) {
  return MakeVector(t, Channel::Position, kY, {0, end, 0}, d, "DOMoveY");
}
Tween DOLocalMove(Transform* t, Vector3 end, float d) {
  return MakeVector(t, Channel::LocalPosition, kAll, end, d, "DOLocalMove");
}
Tween DOLocalMoveX(Transform* t, float end, float d) {
  return MakeVector(t, Channel::LocalPosition, kX, {end, 0, 0}, d, "DOLocalMoveX");
}
Tween DOLocalMoveY(Transform* t, float end, float d) {
  return MakeVector(t, Channel::LocalPosition, kY, {0, end, 0}, d, "DOLocalMoveY");
}
Tween DOScale(Transform* t, Vector3 end, float d) {
  return MakeVector(t, Channel::LocalScale, kAll, end, d, "DOScale");
}
Tween DOScale(Transform* t, float end, float d) {
  // With SetRelative the number is added to each axis, not multiplied: scale (1, 2, 1) and end 0.5
  // give (1.5, 2.5, 1.5).
  return MakeVector(t, Channel::LocalScale, kAll, {end, end, end}, d, "DOScale");
}
Tween DORotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
  return MakeRotate(t, true, endEuler, d, mode, "DORotate");
}
Tween DOLocalRotate(Transform* t, Vector3 endEuler, float d, RotateMode mode) {
  return MakeRotate(t, false, endEuler, d, mode, "DOLocalRotate");
}

Tween DOTo(std::function<float()> getter, std::function<void(float)> setter, float end, float d) {
  return MakeNumber<float>(std::move(getter), std::move(setter), end, d);
}
Tween DOTo(std::function<int()> getter, std::function<void(int)> setter, int end, float d) {
  return MakeNumber<int>(std::move(getter), std::move(setter), end, d);
}

}  // namespace ng
