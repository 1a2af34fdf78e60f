/*
 * Turns the service members of a parsed settings object into a ServiceSettings. Each reader looks
 * up one member, accepts a missing one without touching the target, and writes the target only
 * once the value has passed its checks. A bad value is reported and yields false, so what the
 * caller had in place stays. ReadServiceSettings runs the readers in turn and joins their results,
 * so one bad member does not keep the others from being read.
 */
#include "platform/services/service_settings.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/analytics.h"

namespace ng::services {
namespace {

// A setting that could not be used: logged, and on stderr, since play runs with the log off.
void Report(const std::string& problem) {
  Log::Error(problem);
  std::fprintf(stderr, "novagates: %s\n", problem.c_str());
}

// Sets `out` to the choice string member `name` names; false (logged) for a name not in `names`.
template <class Choice, size_t N>
bool ReadChoice(const Json& json, const char* name, const std::pair<const char*, Choice> (&names)[N],
                const std::string& file, Choice& out) {
  const auto it = json.find(name);
  if (it == json.end()) return true;
  if (it->is_string())
    for (const auto& [text, choice] : names)
      if (it->get<std::string>() == text) {
        out = choice;
        return true;
      }
  // Reached for a value that is no string as well as for an unknown name. The list reads like
  // "house" or "none".
  std::string allowed;
  for (const auto& [text, choice] : names) allowed += std::string(allowed.empty() ? "" : " or ") + "\"" + text + "\"";
  // The message names the first entry as the one in use, though `out` is merely left alone, so
  // each table must begin with the default that ServiceSettings gives that member.
  Report(file + ": \"" + name + "\" must be " + allowed + "; using \"" + names[0].first + "\"");
  return false;
}

bool ReadAppKey(const Json& json, const std::string& file, std::string& out) {
  const auto it = json.find("analyticsAppKey");
  if (it == json.end()) return true;
  if (it->is_string() && IsAnalyticsAppKey(it->get<std::string>())) {
    out = it->get<std::string>();
    return true;
  }
  Report(file + ": \"analyticsAppKey\" must be 24 hexadecimal digits; analytics stay off");
  return false;
}

std::optional<CoinPack> ReadPack(const Json& pack) {
  if (!pack.is_object()) return std::nullopt;
  const auto coins = pack.find("coins"), price = pack.find("price");
  if (coins == pack.end() || !coins->is_number_integer() || price == pack.end() || !price->is_string())
    return std::nullopt;
  // Read as long long so that the range is checked before the cast to int; 10'000'000 fits an int.
  const long long amount = coins->get<long long>();
  const std::string text = price->get<std::string>();
  if (amount <= 0 || amount > 10'000'000 || text.empty() || text.size() > 24) return std::nullopt;
  return CoinPack{static_cast<int>(amount), text};
}

bool ReadPacks(const Json& json, const std::string& file, std::array<CoinPack, kCoinPacks>& out) {
  const auto it = json.find("coinPacks");
  if (it == json.end()) return true;
  // Filled apart from `out`, so a fault in the third pack cannot leave the first two replaced.
  std::array<CoinPack, kCoinPacks> packs;
  // The loop tests `ok` first, so no element is read unless the member is an array of the right
  // length.
  bool ok = it->is_array() && it->size() == kCoinPacks;
  for (size_t i = 0; ok && i < packs.size(); ++i) {
    const std::optional<CoinPack> pack = ReadPack((*it)[i]);
    ok = pack.has_value();
    if (ok) packs[i] = *pack;
  }
  if (!ok) {
    Report(file + ": \"coinPacks\" must list 3 packs {\"coins\": 1 to 10000000, \"price\": \"text\"}; " +
               "using the default packs");
    return false;
  }
  out = packs;
  return true;
}

}  // namespace

bool ReadServiceSettings(const Json& json, const std::string& file, ServiceSettings& out) {
  static const std::pair<const char*, AdvertisingChoice> kAdvertising[] = {{"house", AdvertisingChoice::House},
                                                                           {"none", AdvertisingChoice::None}};
  static const std::pair<const char*, AnalyticsChoice> kAnalytics[] = {{"off", AnalyticsChoice::Off},
                                                                       {"local", AnalyticsChoice::Local}};
  static const std::pair<const char*, PurchaseChoice> kPurchases[] = {{"none", PurchaseChoice::None},
                                                                      {"local-test", PurchaseChoice::LocalTest}};
  bool ok = ReadChoice(json, "advertising", kAdvertising, file, out.advertising);
  // `ok` stands on the right of && so that the reader is still called after an earlier failure;
  // the other way round it would be skipped.
  ok = ReadChoice(json, "analytics", kAnalytics, file, out.analytics) && ok;
  ok = ReadAppKey(json, file, out.analyticsAppKey) && ok;
  ok = ReadChoice(json, "purchases", kPurchases, file, out.purchases) && ok;
  return ReadPacks(json, file, out.coinPacks) && ok;
}

}  // namespace ng::services
