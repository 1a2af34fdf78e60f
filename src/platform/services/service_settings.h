// Which advertising, analytics and purchase services run, read from the
// members "advertising", "analytics", "analyticsAppKey", "purchases" and
// "coinPacks" of the settings file.
#pragma once

#include <array>
#include <string>

#include "platform/io/json.h"
#include "platform/services/purchases.h"

namespace ng::services {

enum class AdvertisingChoice { House, None };
enum class AnalyticsChoice { Off, Local };
enum class PurchaseChoice { None, LocalTest };

inline constexpr int kCoinPacks = 3;

struct ServiceSettings {
  AdvertisingChoice advertising = AdvertisingChoice::House;
  AnalyticsChoice analytics = AnalyticsChoice::Off;
  std::string analyticsAppKey;  // 24 hex digits; empty keeps analytics off
  PurchaseChoice purchases = PurchaseChoice::None;
  std::array<CoinPack, kCoinPacks> coinPacks{{{5000, "0.99"}, {30000, "4.99"}, {68000, "9.99"}}};
};

// Reads the service members of the settings object `json` into `out`; a
// malformed member is logged with `file` and keeps its default. False if any was.
bool ReadServiceSettings(const Json& json, const std::string& file, ServiceSettings& out);

}  // namespace ng::services
