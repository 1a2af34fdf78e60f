// The spin of a coin's visible body; once a battle is over the coin removes
// itself at the end of its spin.
#pragma once

#include "platform/core/component.h"

namespace ng {

class RollSelf : public Behaviour {
 public:
  NG_CLONEABLE(RollSelf)

  // A battle has ended.
  static inline bool isOver = false;

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  // One full turn about x in 0.8 s, then the next; or the coin's end.
  void Spin();
};

}  // namespace ng
