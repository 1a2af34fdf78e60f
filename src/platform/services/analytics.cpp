/*
 * Writes analytics events to a local file, one JSON object a line. Start checks the key and
 * records a "start" event; Event builds each line and Append writes it, opening the file anew
 * every time. Events before a successful Start are dropped.
 */
#include "platform/services/analytics.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"

namespace ng::services {

bool IsAnalyticsAppKey(const std::string& key) {
  return key.size() == 24 && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isxdigit(c); });
}

bool LocalAnalytics::Start(const std::string& appKey, const std::string& channel) {
  if (!IsAnalyticsAppKey(appKey)) {
    Log::Error("analytics: the application key must be 24 hexadecimal digits; analytics stay off");
    return false;
  }
  // The key and the flag must be set before the "start" event, which Event would otherwise drop.
  appKey_ = appKey;
  started_ = true;
  Event("start", Json{{"channel", channel}});
  return true;
}

void LocalAnalytics::Event(const std::string& event, Json fields) {
  if (!started_) return;
  Json line{{"event", event},
            {"appKey", appKey_},
            {"time", std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count()}};
  // Fields that are not an object are ignored, and the event is still written.
  if (fields.is_object())
    for (auto& [name, value] : fields.items()) line[name] = value;
  Append(line);
}

void LocalAnalytics::Append(const Json& line) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  out << DumpJson(line) << '\n';
  // Flushing first lets a failed write show in the stream state tested next.
  out.flush();
  if (out) return;
  // Not worth stopping the game for, but worth saying once.
  if (!warned_) std::fprintf(stderr, "novagates: analytics events cannot be written to %s\n", path_.c_str());
  warned_ = true;
  Log::Error("analytics: cannot append to " + path_);
}

}  // namespace ng::services
