// Easing curves for tweens: Robert Penner's equations as the original tween
// library evaluates them (Back overshoot 1.70158; Elastic amplitude 1.70158
// and period 0.3, the library's defaults).
#pragma once

namespace ng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The eased progress for `t` in [0, 1] (clamped). Returns exactly 0 at t <= 0
// and exactly 1 at t >= 1; Back and Elastic leave 0..1 in between.
float Evaluate(Ease ease, float t);

}  // namespace ng
