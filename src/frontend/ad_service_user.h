// The game's wrapper round the advertising service. This build has no
// advertising network: the service starts, and never has a video ready.
#pragma once

#include <string>
#include <string_view>

#include "frontend/frontend_statics.h"
#include "platform/core/component.h"

namespace ng {

class AdServiceUser : public Behaviour {
 public:
  NG_CLONEABLE(AdServiceUser)

  bool inited = false;
  bool TEST_AD = true;  // false: the service is never started

  // Starts the service once per run of the application.
  void InitAdService();
  // True when a rewarded video can be shown.
  bool isReady() const;
  // Shows the interstitial at placement "screen" when the service has one.
  void onBtnIntertitialClick();

 private:
  friend void frontend::ResetStatics();
  static inline bool serviceStarted_ = false;
};

}  // namespace ng
