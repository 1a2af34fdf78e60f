// A sprite (or a plain coloured rect when no sprite is named) drawn in the
// widget's rect; Filled images draw only fillAmount of it.
#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace ng {

class Image final : public Graphic {
 public:
  NG_CLONEABLE(Image)

  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  // Name of the sprite in the art catalogue; empty: a plain rect.
  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  // Where filling starts: for Horizontal 0 = left, 1 = right; for Vertical
  // 0 = bottom, 1 = top; for radial fills the starting edge 0..3 (bottom,
  // right, top, left).
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // 0..1, the part drawn when the type is Filled.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = mathf::Clamp01(amount); }

 private:
  float fillAmount_ = 1;
};

}  // namespace ng
