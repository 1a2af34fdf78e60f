/*
 * Reads the analytics key from the settings in Awake, so that Start can open the service with it.
 */
#include "frontend/analytics_mgr.h"

#include "platform/core/log.h"
#include "platform/io/game_settings.h"
#include "platform/services/services.h"

namespace ng {

void AnalyticsMgr::Awake() { appKey = GameSettings::Current().services.analyticsAppKey; }

void AnalyticsMgr::Start() {
  Log::Info("AnalyticsMgr: starting analytics");
  services::Analytics().Start(appKey, "Android");
}

}  // namespace ng
