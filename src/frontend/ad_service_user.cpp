#include "frontend/ad_service_user.h"

#include "platform/core/log.h"

namespace ng {

void AdServiceUser::InitAdService() {
  if (!TEST_AD) return;
  inited = true;
  if (serviceStarted_) return;
  serviceStarted_ = true;
  Log::Info("AdServiceUser: no advertising network in this build; rewarded videos and interstitials stay unavailable");
}

bool AdServiceUser::isReady() const { return false; }

void AdServiceUser::onBtnIntertitialClick() {
  if (!isReady()) Log::Info("AdServiceUser: interstitial \"screen\" not ready");
}

}  // namespace ng
