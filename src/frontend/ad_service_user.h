// The game's wrapper round the advertising service: starts it once per run,
// offers rewarded videos and interstitials, and grants the reward that
// GameController::ADCallBackId selects when a video was watched to the end.
#pragma once

#include <string>

#include "frontend/frontend_statics.h"
#include "platform/core/component.h"

namespace ng {

class AdServiceUser : public Behaviour {
 public:
  NG_CLONEABLE(AdServiceUser)

  bool inited = false;
  bool TEST_AD = true;  // false: the service is never started

  // Registers the service callbacks and starts the service once per run.
  void InitAdService();
  // True when a rewarded video can be shown.
  bool isReady() const;
  // Shows a rewarded video with the custom id "video".
  void onBtnReward_aaa_Click();
  // Shows the interstitial at placement "screen".
  void onBtnIntertitialClick();
  // Grants the reward selected by ADCallBackId (the service calls it).
  void actionForSdkRewardDidGiven(const std::string& placeId, const std::string& msg);

 private:
  void RegisterHandlers();

  friend void frontend::ResetStatics();
  static inline bool serviceStarted_ = false;
};

}  // namespace ng
