// The platform leaderboard service's switch. No such service exists on this
// platform, so reporting does nothing; only the stored flag is real.
#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/singleton.h"

namespace ng {

class Services : public Behaviour {
 public:
  NG_CLONEABLE(Services)

  static inline Singleton<Services> instance;

  std::string leaderboardID;

  // True when the stored "LeaderboardIsEnable" is "true".
  static bool ServicesAreEnable();
  // Stores "true" or "false" and saves the stored settings at once.
  static void SetServicesAreEnable(bool enable);

  // Does nothing: there is no platform leaderboard to report to.
  void ReportToLeaderboard(int score);
  // Logs "Services are not enabled".
  void ShowLeaderboard();

 protected:
  void Awake() override;
};

}  // namespace ng
