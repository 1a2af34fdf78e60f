/*
 * Claims the lasting Services instance and keeps the on/off flag in the stored settings. The
 * flag's methods are static, so they work without an instance.
 */
#include "online/services.h"

#include "data/stored_keys.h"
#include "platform/core/log.h"
#include "platform/core/lasting_instance.h"
#include "platform/io/stored_settings.h"

namespace ng {

void Services::Awake() { ClaimAcrossLoads(instance, this); }

// Any stored text other than exactly "true" counts as off.
bool Services::ServicesAreEnable() { return StoredSettings::GetString(StoredKeys::kLeaderboardIsEnable) == "true"; }

void Services::SetServicesAreEnable(bool enable) {
  StoredSettings::SetString(StoredKeys::kLeaderboardIsEnable, enable ? "true" : "false");
  StoredSettings::Save();
}

void Services::ReportToLeaderboard(int) {}

void Services::ShowLeaderboard() { Log::Error("Services are not enabled"); }

}  // namespace ng
