/*
 * Counts requests in a window that opens with an address's first request, under the lock of the
 * shard its hash selects.
 */
#include "server/rate_limiter.h"

#include <functional>

namespace ng::server {

bool RateLimiter::Admit(const std::string& address, Clock::time_point now) {
  if (perMinute_ <= 0) return true;
  constexpr auto kMinute = std::chrono::minutes(1);
  Shard& shard = shards_[std::hash<std::string>{}(address) % shards_.size()];
  std::lock_guard lock(shard.mutex);
  // Forget finished windows before the table grows without bound.
  if (shard.windows.size() > 10000) {
    std::erase_if(shard.windows, [&](const auto& entry) { return now - entry.second.start >= kMinute; });
  }
  Window& window = shard.windows[address];
  // With a limit of 2, calls at 0, 10 and 20 seconds give true, true, false; one at 60 seconds
  // starts again at 1.
  if (window.count == 0 || now - window.start >= kMinute) window = {now, 0};
  return ++window.count <= perMinute_;
}

}  // namespace ng::server
