// A set of decorative pieces of which one, drawn anew on every activation,
// is shown.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace ng {

class RandShow : public Behaviour {
 public:
  NG_CLONEABLE(RandShow)

  std::vector<Ref<SceneObject>> frag;  // the children, collected when created

 protected:
  void Awake() override;
  // Shows child r for r drawn from 0 to 5 and hides the rest: a seventh child
  // never shows, and with fewer than six a draw past the end shows nothing.
  void OnEnable() override;
};

}  // namespace ng
