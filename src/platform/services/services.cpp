/*
 * Holds one service of each kind and hands out references to them. Install with settings picks a
 * class for each choice and passes it to the unique_ptr overload of that kind, which destroys the
 * service it replaces. A reference from an accessor therefore lasts only until the next Install of
 * its kind or Reset.
 */
#include "platform/services/services.h"

#include <utility>

namespace ng::services {
namespace {

// The defaults give the accessors something to dereference before the first Install.
struct Installed {
  std::unique_ptr<AdvertisingService> advertising = std::make_unique<NoAdvertising>();
  std::unique_ptr<AnalyticsService> analytics = std::make_unique<NoAnalytics>();
  std::unique_ptr<PurchaseService> purchases = std::make_unique<NoPurchases>();
};

// Built on the first call, so it does not depend on the order in which files initialise their
// statics.
Installed& State() {
  static Installed installed;
  return installed;
}

}  // namespace

AdvertisingService& Advertising() { return *State().advertising; }
AnalyticsService& Analytics() { return *State().analytics; }
PurchaseService& Purchases() { return *State().purchases; }

void Install(const ServiceSettings& settings, AdvertCardPresenter presenter, const std::string& dataFolder) {
  if (settings.advertising == AdvertisingChoice::House)
    Install(std::make_unique<HouseAdvertising>(std::move(presenter)));
  else
    Install(std::make_unique<NoAdvertising>());
  if (settings.analytics == AnalyticsChoice::Local)
    Install(std::make_unique<LocalAnalytics>(dataFolder + "/analytics.jsonl"));
  else
    Install(std::make_unique<NoAnalytics>());
  if (settings.purchases == PurchaseChoice::LocalTest)
    Install(std::make_unique<LocalTestPurchases>());
  else
    Install(std::make_unique<NoPurchases>());
}

void Install(std::unique_ptr<AdvertisingService> service) { State().advertising = std::move(service); }
void Install(std::unique_ptr<AnalyticsService> service) { State().analytics = std::move(service); }
void Install(std::unique_ptr<PurchaseService> service) { State().purchases = std::move(service); }

void Reset() { State() = Installed{}; }

}  // namespace ng::services
