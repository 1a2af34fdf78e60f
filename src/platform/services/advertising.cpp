/*
 * Answers advertising calls where there is no network: Init reports itself finished from inside
 * the call, and the two Show methods only log, so no opened, closed or reward event follows.
 */
#include "platform/services/advertising.h"

#include "platform/core/log.h"

namespace ng::services {

std::string NoAdvertising::Init(int zone) {
  if (events_.initFinished) events_.initFinished();
  return "no advertising network (zone " + std::to_string(zone) + ")";
}

void NoAdvertising::ShowRewarded(const std::string& customId) {
  Log::Info("advertising: no video to show for \"" + customId + "\"");
}

void NoAdvertising::ShowInterstitial(const std::string& placement) {
  Log::Info("advertising: no interstitial to show at \"" + placement + "\"");
}

}  // namespace ng::services
