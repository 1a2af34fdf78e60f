// HTTP POSTs on libcurl's multi interface. Nothing here waits: Post starts a
// transfer and returns, and Poll (once per frame, from App::Step) moves every
// transfer on as far as its sockets allow and hands out finished results. A
// routine waits for one like this:
//
//   std::shared_ptr<HttpRequest> request = App::current()->http().Post(url, form);
//   auto arrived = [request] { return request->isDone(); };
//   co_await WaitUntil(arrived);
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ng {

// Bounds on one transfer, so a server that is down, slow or flooding costs
// nothing but a failed request.
struct HttpLimits {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;
  size_t maxBodyBytes = size_t{1} << 20;
};

// One transfer's outcome. Its fields stay empty until isDone().
class HttpRequest {
 public:
  const std::string& url() const { return url_; }
  bool isDone() const { return done_; }
  // Done with a 2xx answer.
  bool succeeded() const { return done_ && error_.empty(); }
  // The answer's status; 0 when none arrived.
  long status() const { return status_; }
  // The answer's bytes (empty on failure).
  const std::string& body() const { return body_; }
  // Why the request failed, one line: the network error or "HTTP <status>".
  const std::string& error() const { return error_; }

 private:
  friend class HttpClient;
  std::string url_;
  bool done_ = false;
  long status_ = 0;
  std::string body_;
  std::string error_;
};

class HttpClient {
 public:
  explicit HttpClient(HttpLimits limits = {});
  // Ends the transfers still going; their requests finish as cancelled.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts POSTing `formBody` (already form-encoded) to `url`; returns at once.
  std::shared_ptr<HttpRequest> Post(const std::string& url, std::string formBody);
  // Moves every transfer on without blocking and finishes those that ended.
  void Poll();
  // Transfers started and not yet finished.
  size_t inFlight() const { return transfers_.size(); }
  // Applies to transfers started from now on.
  void SetLimits(const HttpLimits& limits) { limits_ = limits; }
  const HttpLimits& limits() const { return limits_; }

 private:
  struct Transfer;
  void Finish(Transfer& transfer, int curlCode);

  HttpLimits limits_;
  void* multi_ = nullptr;  // CURLM, kept out of this header
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace ng
