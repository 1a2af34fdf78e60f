// The HTTP side of the leaderboard: routes, limits on connections, request
// time, body size and requests per address, and one log line per request.
#pragma once

#include <httplib.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "server/leaderboard_service.h"
#include "server/rate_limiter.h"

namespace ng::server {

struct HttpLimits {
  int maxConnections = 256;
  int requestSeconds = 5;       // per read or write of a request, and keep-alive idling
  int requestsPerMinute = 600;  // per client address; 0 for none
};

class HttpFront {
 public:
  // `log` receives each request line ("POST /GetRankInfo 200 0.31 ms"); it is called from many threads.
  HttpFront(LeaderboardService& service, const HttpLimits& limits, std::function<void(const std::string&)> log);

  // Binds `host`:`port` (0 for any free port); false when that fails.
  bool Bind(const std::string& host, int port);
  // The bound port.
  int port() const { return port_; }
  // Serves until Stop(); false when serving failed.
  bool Run();
  // Makes Run() return after the requests in progress, or not start serving; safe from any thread.
  void Stop();

 private:
  void Route();

  LeaderboardService& service_;
  HttpLimits limits_;
  std::function<void(const std::string&)> log_;
  RateLimiter rateLimiter_;
  httplib::Server http_;
  int port_ = 0;
  std::atomic<bool> stopRequested_ = false;
  std::atomic<bool> runActive_ = false;
};

}  // namespace ng::server
