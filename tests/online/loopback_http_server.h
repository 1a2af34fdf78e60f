// Real sockets on 127.0.0.1 for the leaderboard client's tests: a small
// HTTP server on its own thread that answers each connection with the bytes
// its responder returns, a listener that never answers, and a closed port.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ng::test {

struct RecordedRequest {
  std::string path;
  std::string contentType;
  std::string body;
};

class LoopbackHttpServer {
 public:
  // The raw bytes sent back on the connection (status line, headers, body).
  using Responder = std::function<std::string(const RecordedRequest&)>;

  explicit LoopbackHttpServer(Responder respond);
  // Stops the thread; a connection in progress is finished first.
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // "http://127.0.0.1:PORT"
  std::string url() const;
  // Every request read so far, in arrival order.
  std::vector<RecordedRequest> requests() const;

  // A whole HTTP/1.1 answer with Content-Length.
  static std::string Reply(int status, const std::string& body);

 private:
  void Serve();
  void Answer(int connection);

  Responder respond_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::vector<RecordedRequest> requests_;
  std::thread thread_;
};

// Listens on 127.0.0.1 but never accepts: connections open and hear nothing.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  std::string url() const;

 private:
  int listener_ = -1;
  int port_ = 0;
};

// The URL of a loopback port nothing listens on (connections are refused).
std::string RefusingUrl();

// Steps frames of the current App, a millisecond of real time apart, until
// `done` holds or ten seconds have passed; false on time-out. Counts the
// frames stepped into `frames` when given.
bool FramesUntil(const std::function<bool()>& done, int* frames = nullptr);

}  // namespace ng::test
