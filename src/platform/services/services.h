// The advertising, analytics and purchase services in force. Until the app
// installs its choice, none of them does anything.
#pragma once

#include <memory>
#include <string>

#include "platform/services/advertising.h"
#include "platform/services/analytics.h"
#include "platform/services/house_advertising.h"
#include "platform/services/purchases.h"
#include "platform/services/service_settings.h"

namespace ng::services {

AdvertisingService& Advertising();
AnalyticsService& Analytics();
PurchaseService& Purchases();

// Installs the services that `settings` choose; house adverts are drawn by
// `presenter`, local analytics written to `dataFolder`/"analytics.jsonl".
void Install(const ServiceSettings& settings, AdvertCardPresenter presenter, const std::string& dataFolder);
// Replaces one service (tests).
void Install(std::unique_ptr<AdvertisingService> service);
void Install(std::unique_ptr<AnalyticsService> service);
void Install(std::unique_ptr<PurchaseService> service);
// Back to no advertising, analytics off and no purchases.
void Reset();

}  // namespace ng::services
