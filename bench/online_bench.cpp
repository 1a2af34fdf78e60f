// The leaderboard client's per-frame cost: one Poll with two requests in
// flight (both rankings, waiting on a server that has not answered yet).
// Budget: 0.1 ms.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/http_client.h"

namespace {

// Listens on 127.0.0.1 and never accepts, so connections open and stay unanswered.
class QuietPort {
 public:
  QuietPort() {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    ::listen(fd_, 8);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~QuietPort() { ::close(fd_); }
  const std::string& url() const { return url_; }

 private:
  int fd_ = -1;
  std::string url_;
};

void BM_PollWithTwoRequestsInFlight(benchmark::State& state) {
  QuietPort port;
  ng::HttpClient client({.connectTimeoutMs = 5000, .totalTimeoutMs = 3600000, .maxBodyBytes = 1u << 20});
  const auto normal = client.Post(port.url() + "/GetRankInfo", "playerId=abc");
  const auto endless = client.Post(port.url() + "/GetRankEndlessInfo", "playerId=abc");
  // Network module loaded, connected and sent: what is left is the waiting.
  for (int i = 0; i < 100; ++i) {
    client.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (auto _ : state) client.Poll();
  if (client.inFlight() != 2) state.SkipWithError("a request ended while it should have been waiting");
}
BENCHMARK(BM_PollWithTwoRequestsInFlight);

}  // namespace
