// The window's messages to the player that no log switch may hide: each
// notice of the run (a document replaced, progress that cannot be kept) for a
// few seconds on its line, and a warning line that stays while a document
// save or the latest settings write has not reached the disk. Both lines hide when there is nothing to say.
#pragma once

#include <cstddef>

#include "platform/core/component.h"
#include "platform/ui/text.h"

namespace ng {

class NoticeBoard : public Behaviour {
 public:
  NG_CLONEABLE(NoticeBoard)

  static constexpr float kSecondsPerNotice = 8;

  Ref<Text> noticeLine;
  Ref<Text> saveWarning;

 protected:
  void Update() override;

 private:
  size_t shown_ = 0;       // notices taken so far
  double hideAt_ = -1;     // unscaled time the current notice goes
};

}  // namespace ng
