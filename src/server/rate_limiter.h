// Requests per client address per minute, counted in fixed one-minute windows.
#pragma once

#include <array>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ng::server {

class RateLimiter {
 public:
  using Clock = std::chrono::steady_clock;

  // `perMinute` requests per address and minute; 0 lets everything through.
  explicit RateLimiter(int perMinute) : perMinute_(perMinute) {}

  // Counts a request of `address` at `now`; false when the address has used up its minute.
  bool Admit(const std::string& address, Clock::time_point now = Clock::now());

 private:
  struct Window {
    Clock::time_point start;
    int count = 0;
  };
  // Addresses spread over shards so that busy threads rarely wait on one another.
  struct Shard {
    std::mutex mutex;
    std::unordered_map<std::string, Window> windows;
  };

  int perMinute_;
  std::array<Shard, 16> shards_;
};

}  // namespace ng::server
